// The main window: input tests and their messages, the Calculate command and
// its error report, the results grid, and the remembered inputs.
#include "BuildConfig.h"
#include "support/Fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QMenu>

using namespace mgtest;

class TestForm1 : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    Recorder m_rec;

    static QString report(const QString& description, int line) {
        return expectedReport("PushButton1_Click", description, line);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_settings.isValid());
        useTestConventions(m_settings.path());
    }
    void init() {
        QFile::remove(storeFile(m_settings.path()));
        m_rec = Recorder();
        m_rec.install();
    }

    void inputTests_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "You forgot to input principal amount."
                                   << "Text1";
        QTest::newRow("spaces are empty") << "   "
                                          << "12"
                                          << "12"
                                          << "You forgot to input principal amount."
                                          << "Text1";
        QTest::newRow("emptiness before numbers") << "abc"
                                                  << ""
                                                  << "12"
                                                  << "You forgot to input tenure months."
                                                  << "Text2";
        QTest::newRow("rate empty") << "100000"
                                    << "12"
                                    << " "
                                    << "You forgot to input interest rate."
                                    << "Text3";
        QTest::newRow("principal letters") << "abc"
                                           << "12"
                                           << "12"
                                           << "Principal amount must be numeric entry."
                                           << "Text1";
        QTest::newRow("months garbage") << "100000"
                                        << "12x"
                                        << "12"
                                        << "Tenure months must be numeric entry."
                                        << "Text2";
        QTest::newRow("rate two separators") << "100000"
                                             << "12"
                                             << "1..2"
                                             << "Interest rate must be numeric entry."
                                             << "Text3";
        QTest::newRow("tab is not a space") << "100000"
                                            << "\t"
                                            << "12"
                                            << "Tenure months must be numeric entry."
                                            << "Text2";
    }
    void inputTests() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto form = startWindow();
        enterLoan(*form, principal, months, rate, QDate(2024, 1, 31));
        child<QLineEdit>(*form, "Text1")->setFocus(); // away from the box under test where possible
        click(*form, "PushButton1");
        QCOMPARE(m_rec.prompts(), QStringList{message});
        QCOMPARE(m_rec.messages.first().style, 48);
        QCOMPARE(m_rec.messages.first().title, QStringLiteral("Marrowgate"));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(form->loanCalculator() == nullptr);
        QCOMPARE(form->results().itemCount(), 0);
    }

    void workedExample() {
        auto form = startWindow();
        enterLoan(*form, QStringLiteral(" 100000 "), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("8884.88"));
        QCOMPARE(child<QLabel>(*form, "Label3")->text(), QStringLiteral("1/31/2025"));
        const mg::results::ListViewData& grid = form->results();
        QCOMPARE(grid.itemCount(), 13);
        QCOMPARE(row(grid, 1),
                 (QStringList{"1", "2/29/2024", "100000", "7884.88", "1000", "92115.12"}));
        QCOMPARE(row(grid, 2),
                 (QStringList{"2", "3/31/2024", "92115.12", "7963.73", "921.15", "84151.39"}));
        QCOMPARE(row(grid, 12),
                 (QStringList{"12", "1/31/2025", "8796.9", "8796.91", "87.97", "0"}));
        QCOMPARE(row(grid, 13), (QStringList{"", "", "0", "100000.01", "6618.53", "106618.54"}));
        for (int r = 1; r <= grid.itemCount(); ++r)
            QVERIFY(grid.isChecked(r));
    }

    void labelTexts_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("emi");
        QTest::addColumn<int>("rows");
        QTest::newRow("whole EMI has no separator") << "18000"
                                                    << "12"
                                                    << "0.0001"
                                                    << "1500" << 13;
        QTest::newRow("half months round to even") << "100000"
                                                   << "12.5"
                                                   << "12"
                                                   << "8884.88" << 13;
        QTest::newRow("one instalment") << "1000"
                                        << "1"
                                        << "12"
                                        << "1010" << 2;
        QTest::newRow("negative tenure: only totals") << "1000"
                                                      << "-3"
                                                      << "12"
                                                      << "-330.02" << 1;
    }
    void labelTexts() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(QString, emi);
        QFETCH(int, rows);
        auto form = startWindow();
        enterLoan(*form, principal, months, rate, QDate(2024, 1, 31));
        click(*form, "PushButton1");
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), emi);
        QCOMPARE(form->results().itemCount(), rows);
    }

    // Each failing step is reported under its own line, and the command goes on.
    void failureReports_data() {
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("reports");
        const QString objectNotSet =
            QStringLiteral("Object variable or With block variable not set");
        const QString component = QStringLiteral("clsLoanDetails component failure");
        QTest::newRow("tenure overflow")
            << "40000"
            << "12"
            << QStringList{report(QStringLiteral("Overflow"), 138), report(component, 140),
                           report(objectNotSet, 146)};
        QTest::newRow("zero rate")
            << "12"
            << "0" << QStringList{report(component, 140), report(objectNotSet, 146)};
        QTest::newRow("zero tenure")
            << "0"
            << "12" << QStringList{report(component, 140), report(objectNotSet, 146)};
    }
    void failureReports() {
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(QStringList, reports);
        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), months, rate, QDate(2024, 1, 31));
        click(*form, "PushButton1");
        QCOMPARE(m_rec.prompts(), reports);
        for (const auto& m : m_rec.messages) {
            QCOMPARE(m.title, QStringLiteral("Application Error"));
            QCOMPARE(m.style, 48);
        }
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(*form, "Label3")->text(), QStringLiteral("12:00:00 AM"));
        QCOMPARE(form->results().itemCount(), 0);
    }

    void failedTestKeepsResults() {
        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        const mg::engine::clsLoanCalculator* calculator = form->loanCalculator();
        child<QLineEdit>(*form, "Text2")->setText(QStringLiteral("twelve"));
        click(*form, "PushButton1");
        QCOMPARE(m_rec.prompts(),
                 QStringList{QStringLiteral("Tenure months must be numeric entry.")});
        QCOMPARE(form->loanCalculator(), calculator);
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("8884.88"));
        QCOMPARE(form->results().itemCount(), 13);
    }

    void secondCalculationReplacesGrid() {
        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        child<QLineEdit>(*form, "Text2")->setText(QStringLiteral("3"));
        click(*form, "PushButton1");
        QCOMPARE(form->results().itemCount(), 4);
        QCOMPARE(form->results().itemText(3), QStringLiteral("3"));
        QCOMPARE(child<QLabel>(*form, "Label3")->text(), QStringLiteral("4/30/2024"));
    }

    void firstStartDefaults() {
        auto form = startWindow();
        QCOMPARE(child<QLineEdit>(*form, "Text1")->text(), QStringLiteral("100000"));
        QCOMPARE(child<QLineEdit>(*form, "Text2")->text(), QStringLiteral("12"));
        QCOMPARE(child<QLineEdit>(*form, "Text3")->text(), QStringLiteral("10.75"));
        QCOMPARE(form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date(),
                 QDate(2026, 12, 10));
        // Restoring writes the texts back, so the store holds them from the first run on.
        QCOMPARE(stored(QStringLiteral("Text1")), QStringLiteral("100000"));
        QCOMPARE(stored(QStringLiteral("Text2")), QStringLiteral("12"));
        QCOMPARE(stored(QStringLiteral("Text3")), QStringLiteral("10.75"));
    }

    void remembersAcrossRuns() {
        {
            auto form = startWindow();
            auto* text1 = child<QLineEdit>(*form, "Text1");
            text1->setFocus();
            text1->selectAll();
            QTest::keyClicks(text1, QStringLiteral("2500"));
            QCOMPARE(stored(QStringLiteral("Text1")), QStringLiteral("2500")); // every keystroke
            child<QLineEdit>(*form, "Text2")->clear();
            child<QLineEdit>(*form, "Text3")->setText(QStringLiteral("abc"));
            form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))
                ->setDate(QDate(2024, 2, 29));
            QCOMPARE(stored(QStringLiteral("DateTimePicker1")), QStringLiteral("2/29/2024"));
        }
        auto form = startWindow();
        QCOMPARE(child<QLineEdit>(*form, "Text1")->text(), QStringLiteral("2500"));
        QCOMPARE(child<QLineEdit>(*form, "Text2")->text(), QString()); // empty, not the default
        QCOMPARE(child<QLineEdit>(*form, "Text3")->text(), QStringLiteral("abc"));
        QCOMPARE(form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date(),
                 QDate(2024, 2, 29));
    }

    void storedDateThatCannotBeRead_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("garbage") << "not a date";
        QTest::newRow("before the picker's range") << "12/31/1600";
        QTest::newRow("impossible day") << "2/30/2024";
    }
    void storedDateThatCannotBeRead() {
        QFETCH(QString, text);
        store(QStringLiteral("DateTimePicker1"), text);
        auto form = startWindow();
        QCOMPARE(form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date(),
                 QDate(2026, 12, 10));
        // Said once, naming the text.
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY(m_rec.prompts().first().contains(QLatin1Char('"') + text + QLatin1Char('"')));
    }

    void decimalCommaIsRemembered() {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::German, QLocale::Germany));
        {
            auto form = startWindow();
            QCOMPARE(child<QLineEdit>(*form, "Text3")->text(), QStringLiteral("10,75"));
            enterLoan(*form, QStringLiteral("100.000"), QStringLiteral("12"),
                      QStringLiteral("12,0"), QDate(2024, 1, 31));
            click(*form, "PushButton1");
            QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
            QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("8884,88"));
            QCOMPARE(child<QLabel>(*form, "Label3")->text(), QStringLiteral("31.01.2025"));
        }
        auto form = startWindow();
        QCOMPARE(child<QLineEdit>(*form, "Text3")->text(), QStringLiteral("12,0"));
        QCOMPARE(child<QLineEdit>(*form, "Text1")->text(), QStringLiteral("100.000"));
        setUnitedStates();
    }

    void focusSelectsWholeText() {
        auto form = startWindow();
        auto* text1 = child<QLineEdit>(*form, "Text1");
        auto* text2 = child<QLineEdit>(*form, "Text2");
        auto* text3 = child<QLineEdit>(*form, "Text3");
        text1->setFocus();
        QTest::keyClick(text1, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(text2->selectedText(), text2->text());
        QTest::keyClicks(text2, QStringLiteral("24"));
        QCOMPARE(text2->text(), QStringLiteral("24")); // typing replaced the selection

        QTest::mouseClick(text3, Qt::LeftButton, {}, QPoint(5, text3->height() / 2));
        QTRY_COMPARE(text3->selectedText(), QStringLiteral("10.75"));
    }

    // Text2 holds 123456 with 56 selected; then the focus arrives in one way
    // or another. Only the focus that comes back from a popup (the box's own
    // context menu) never left, and keeps the user's selection.
    void focusArrival_data() {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Tab") << "tab"
                             << "123456";
        QTest::newRow("Backtab") << "backtab"
                                 << "123456";
        QTest::newRow("a click") << "click"
                                 << "123456";
        QTest::newRow("a shortcut") << "shortcut"
                                    << "123456";
        QTest::newRow("a command") << "command"
                                   << "123456";
        QTest::newRow("the window active again") << "window"
                                                 << "123456";
        QTest::newRow("back from the context menu") << "menu"
                                                    << "56";
    }
    void focusArrival() {
        QFETCH(QString, arrival);
        QFETCH(QString, selected);
        auto form = startWindow();
        auto* text1 = child<QLineEdit>(*form, "Text1");
        auto* text2 = child<QLineEdit>(*form, "Text2");
        auto* text3 = child<QLineEdit>(*form, "Text3");
        text2->setText(QStringLiteral("123456"));
        text2->setFocus();
        text2->setSelection(4, 2);
        QCOMPARE(text2->selectedText(), QStringLiteral("56"));

        if (arrival == "tab") {
            text1->setFocus();
            QTest::keyClick(text1, Qt::Key_Tab);
        } else if (arrival == "backtab") {
            text3->setFocus();
            QTest::keyClick(text3, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (arrival == "click") {
            text1->setFocus();
            QTest::mouseClick(text2, Qt::LeftButton, {}, QPoint(5, text2->height() / 2));
        } else if (arrival == "shortcut" || arrival == "command") {
            text1->setFocus();
            text2->setFocus(arrival == "shortcut" ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
        } else if (arrival == "window") {
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QApplication::setActiveWindow(form.get());
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        } else {
            QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                                   text2->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(text2, &open);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QTRY_COMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(text2->selectedText(), selected);
    }

    // The context menu's actions apply to the user's selection: 00 of 100000.
    void contextMenuActsOnTheSelection_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Copy") << "Copy"
                              << "100000"
                              << "00";
        QTest::newRow("Cut") << "Cut"
                             << "1000"
                             << "00";
        QTest::newRow("Delete") << "Delete"
                                << "1000"
                                << "before";
    }
    void contextMenuActsOnTheSelection() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto form = startWindow();
        auto* text1 = child<QLineEdit>(*form, "Text1");
        text1->setText(QStringLiteral("100000"));
        text1->setFocus();
        text1->setSelection(1, 2);

        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                               text1->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(text1, &open);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().remove(u'&').section(u'\t', 0, 0) == action)
                chosen = a;
        QVERIFY2(chosen && chosen->isEnabled(), qPrintable(action));
        // Picked with the mouse: the menu closes, then the action runs.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QCOMPARE(text1->text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(stored(QStringLiteral("Text1")), text);
    }

    // Pressing in a box that has no focus and dragging selects what was
    // dragged over; the release does not turn it into the whole text.
    void clickAndDragKeepsTheDraggedSelection() {
        auto form = startWindow();
        auto* text1 = child<QLineEdit>(*form, "Text1");
        auto* text2 = child<QLineEdit>(*form, "Text2");
        text2->setText(QStringLiteral("123456"));
        text1->setFocus();
        const int y = text2->height() / 2;
        const QPoint from(2, y);
        const QPoint to(4 + text2->fontMetrics().horizontalAdvance(QStringLiteral("123")), y);
        QTest::mousePress(text2, Qt::LeftButton, {}, from);
        QTest::mouseMove(text2, to);
        QTest::mouseRelease(text2, Qt::LeftButton, {}, to);
        QCOMPARE(QApplication::focusWidget(), text2);
        const QString dragged = text2->selectedText();
        QVERIFY2(!dragged.isEmpty() && dragged.size() < 6 && text2->text().startsWith(dragged),
                 qPrintable(dragged));
    }

    // A store that cannot be written is reported once; typing goes on.
    void unwritableStore() {
        QTemporaryDir blocked;
        QFile blocker(blocked.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        useSettingsFolder(blocked.filePath(QStringLiteral("file/settings")));
        auto form = startWindow();
        auto* text1 = child<QLineEdit>(*form, "Text1");
        text1->setFocus();
        QTest::keyClicks(text1, QStringLiteral("123"));
        useSettingsFolder(m_settings.path());
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY(m_rec.messages.first().prompt.contains(QStringLiteral("could not be written")));
        QCOMPARE(text1->text(), QStringLiteral("123")); // focus selected the old text
    }
    // A screen reader finds every control in the window's accessible tree, by name.
    void accessibleTreeNamesEveryControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("principal") << "Text1"
                                   << "Principal Amount";
        QTest::newRow("months") << "Text2"
                                << "Number of months to pay";
        QTest::newRow("rate") << "Text3"
                              << "Interest rate";
        QTest::newRow("start date") << "DateTimePicker1"
                                    << "Loan start date";
        QTest::newRow("grid") << "ListView2"
                              << "Repayment schedule";
        QTest::newRow("calculate") << "PushButton1"
                                   << "Calculate EMI";
        QTest::newRow("save") << "PushButton9"
                              << "Save Results As Text File";
        QTest::newRow("export") << "PushButton13"
                                << "Save Results As Excel File";
        QTest::newRow("copy") << "PushButton11"
                              << "Copy Results To Clipboard";
        QTest::newRow("clear") << "PushButton10"
                               << "Clear Results";
    }
    void accessibleTreeNamesEveryControl() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto form = startWindow();
        QMap<QObject*, QString> tree;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            tree.insert(node->object(), node->text(QAccessible::Name));
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* c = node->child(i))
                    walk(c);
        };
        walk(QAccessible::queryAccessibleInterface(form.get()));
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QVERIFY2(tree.contains(widget), "not reachable in the accessible tree");
        QCOMPARE(tree.value(widget), name);
        QVERIFY(!QAccessible::queryAccessibleInterface(widget)
                     ->text(QAccessible::Description)
                     .isEmpty());
    }

    // The results are read out as shown, named by their captions: no
    // accessible name takes the place of the figure.
    void resultsAreReadAsShown_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("EMI") << "Label2"
                             << "EMI Amount:"
                             << "8884.88";
        QTest::newRow("end date") << "Label3"
                                  << "Loan End Date:"
                                  << "1/31/2025";
    }
    void resultsAreReadAsShown() {
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        auto form = startWindow();
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(child<QLabel>(*form, qPrintable(value)));
        enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        QCOMPARE(a->text(QAccessible::Name), shown);
        QVERIFY(!a->text(QAccessible::Description).isEmpty());
        QStringList labels;
        for (const auto& [label, relation] : a->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QVERIFY2(labels.contains(caption), qPrintable(labels.join(u'|')));
    }

    // The icon is carried inside the program: a resource a static library
    // holds is easily dropped by the linker, leaving every window without one.
    void windowHasTheProgramIcon() {
        auto form = startWindow();
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        for (const int side : {16, 32, 48, 64, 128})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void enterInABoxCalculates() {
        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        QTest::keyClick(child<QLineEdit>(*form, "Text3"), Qt::Key_Return);
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("8884.88"));
    }
};

QTEST_MAIN(TestForm1)
#include "tst_Form1.moc"
