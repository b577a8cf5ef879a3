// The program under a German desktop (LANGUAGE and LC_ALL de_DE, set by
// ctest): the translations the program carries and Qt's own are installed;
// the planner, its messages, the grid menu's later entries and the save
// dialog speak German, while the main window's captions, the grid's original
// commands and every column title keep the words of the program's design.
#include "PlannerDriver.h"
#include "base/Translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

using namespace mgtest;
using namespace Qt::StringLiterals;

namespace {

// The text a control shows, whatever its kind.
QString textOf(QWidget& window, const QString& name) {
    // The control is looked up by object name among all of the window's descendants. A missing
    // control yields a marker naming it rather than a null pointer, so a failing QCOMPARE prints
    // which name was absent.
    QWidget* w = window.findChild<QWidget*>(name);
    if (!w)
        return QStringLiteral("<no %1>").arg(name);
    // Check boxes and radio buttons are QAbstractButtons too, so their raw text, mnemonic
    // ampersand included, is what gets compared.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // Any other widget kind gets its own marker, so a row aimed at the wrong control fails with
    // the name shown.
    return QStringLiteral("<%1 shows no text>").arg(name);
}

// Collects the captions of a menu's entries in menu order, skipping separators so the expected
// lists need not mention them.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

} // namespace

// German-locale checks of the planner and the main window. Each test function builds its own
// window from the worked example, so nothing passes between functions or rows except m_installed,
// which initTestCase fills once.
class TestPlannerGerman : public QObject, WindowFixture {
    Q_OBJECT

    QStringList m_installed;

private Q_SLOTS:
    void initTestCase() {
        // Fails at once, printing the locale's UI languages, if the run was not started under
        // German, since every later comparison expects German text.
        QVERIFY2(QLocale().uiLanguages().contains(QStringLiteral("de")),
                 qPrintable(QLocale().uiLanguages().join(u',')));
        startConventions();
        // Translators are installed once for the whole run and stay in place for every slot; the
        // returned list of loaded file paths is what translationsInstalled checks.
        m_installed = mg::installTranslations();
    }
    void init() { startEach(); }

    // Ours from inside the program, Qt's from Qt's translations folder.
    void translationsInstalled() {
        // Exactly two files, and in order: the program's own first, then Qt's base translations;
        // endsWith keeps the check independent of the folder each came from.
        QCOMPARE(m_installed.size(), 2);
        QVERIFY2(m_installed[0].endsWith(u"marrowgate_de.qm"), qPrintable(m_installed[0]));
        QVERIFY2(m_installed[1].endsWith(u"qtbase_de.qm"), qPrintable(m_installed[1]));
    }

    // Each row pairs a control's object name with the exact German text it must show, ampersands
    // included, because textOf returns the raw text.
    void plannerInGerman_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("loan") << "LoanBox"
                              << "Darlehen";
        QTest::newRow("extras") << "ExtrasBox"
                                << "Sondertilgungen";
        QTest::newRow("results") << "ResultsBox"
                                 << "Ergebnisse";
        QTest::newRow("add") << "AddExtra"
                             << "&Hinzufügen";
        QTest::newRow("keep the instalment") << "KeepEmi"
                                             << "Kürzere L&aufzeit (die Rate bleibt)";
        QTest::newRow("keep the term") << "KeepTerm"
                                       << "Niedrigere Rate (die &Laufzeit bleibt)";
        QTest::newRow("save as PDF") << "SavePdf"
                                     << "Als &PDF speichern…";
        QTest::newRow("save as spreadsheet") << "SaveSpreadsheet"
                                             << "Als Tabellendatei spei&chern…";
        QTest::newRow("close") << "Close"
                               << "Schl&ießen";
        QTest::newRow("about") << "About"
                               << "&Über";
        QTest::newRow("chart reading")
            << "ChartReading"
            << "Zeigen Sie auf das Diagramm oder benutzen Sie darin die Pfeiltasten, um einen "
               "Wert abzulesen.";
    }
    // Every row opens a fresh planner, and the window title is checked again in each row alongside
    // that row's control.
    void plannerInGerman() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(planner->windowTitle(), QStringLiteral("Darlehensplaner - Marrowgate"));
        QCOMPARE(textOf(*planner, control), text);
    }

    // The planner's own column titles and choices are German; the schedule's
    // columns keep the grid's titles.
    void tablesAndChoices() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        // Only the two header titles of the extras table are checked.
        const QAbstractItemModel* extras = child<QTableView>(*planner, "Extras")->model();
        QCOMPARE(extras->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Betrag"));
        QCOMPARE(extras->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Erster Monat"));
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        // Only entries 0 and 3 of the SolveFor box are compared.
        QCOMPARE(solveFor->itemText(0), QStringLiteral("Nichts"));
        QCOMPARE(solveFor->itemText(3), QStringLiteral("Zinssatz"));
        const QAbstractItemModel* schedule = child<QTableView>(*planner, "Schedule")->model();
        QStringList titles;
        // All titles are gathered before comparing, so a mismatch reports the whole header row at
        // once; the English titles must match character for character.
        for (int c = 0; c < schedule->columnCount(); ++c)
            titles << schedule->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"#", "Date", "Opening Bal.", "Principle Amt.",
                                      "Interest Amt.", "Extra Pmt.", "Closing Bal."}));
    }

    // What the planner says while it works: the input tests' messages, the
    // extra payments' problems and the status line.
    // Each caption and button has a German mnemonic of its own among those
    // shown together, on each tab of the loan.
    void mnemonicsOnEachTab() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        auto* tabs = child<QTabWidget>(*planner, "LoanTabs");
        // Each tab is made current and the event loop settled before collecting, so isVisibleTo
        // reflects what that tab actually shows.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            settle();
            QStringList texts;
            // Tab captions that carry an ampersand join the texts on every pass, since the tab bar
            // is on screen whichever page is current.
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->tabText(t).contains(u'&'))
                    texts << tabs->tabText(t);
            // Labels count only with a buddy, the control their mnemonic moves focus to; buttons
            // for which isPartOfAControl holds are left out.
            for (QWidget* w : planner->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(planner))
                    continue;
                if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                    texts << label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w);
                         button && !isPartOfAControl(w))
                    texts << button->text();
            }
            // Maps each lower-cased mnemonic letter to the first text that claimed it; "&Über"
            // claims "ü" and "Schl&ießen" claims "i". Lowercasing makes "&L" and "&l" collide, as
            // one Alt key reaches both.
            QMap<QChar, QString> taken;
            for (const QString& text : texts) {
                const qsizetype amp = text.indexOf(u'&');
                QVERIFY2(amp >= 0, qPrintable(text));
                const QChar key = text.at(amp + 1).toLower();
                // On a clash the failure message shows both texts that want the same letter.
                QVERIFY2(!taken.contains(key), qPrintable(text + u" / "_s + taken.value(key)));
                taken.insert(key, text);
            }
        }
    }

    void messagesInGerman() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        // Emptying the principal makes the input unusable. QTRY_COMPARE polls because the message
        // appears only after events are processed.
        typeInto(*planner, "Principal", QString());
        QTRY_COMPARE(shown(*planner, "PrincipalProblem"),
                     QStringLiteral("Sie haben vergessen, den Darlehensbetrag einzugeben."));
        QCOMPARE(shown(*planner, "Status"),
                 QStringLiteral("Nicht neu berechnet: eine rot markierte Eingabe ist nicht "
                                "verwendbar. Die Ergebnisse sind die der letzten verwendbaren "
                                "Eingaben."));
        // A valid principal is restored first, so the extra payment is the only remaining problem.
        // An extra of 500 in month 13, on a loan of 12 instalments, must be quoted back as
        // „500@13“ with German quotation marks.
        typeInto(*planner, "Principal", QStringLiteral("100000"));
        enterExtra(*planner, QStringLiteral("500"), QStringLiteral("13"));
        QTRY_COMPARE(shown(*planner, "ExtrasProblem"),
                     QStringLiteral("Sondertilgung „500@13“: das Darlehen hat nur 12 Raten."));
    }

    // The main window keeps its design's words in every language; the grid
    // menu's later entries are translated.
    void mainWindowKeepsItsWords() {
        auto form = workedExampleWindow();
        // The button keeps its English caption under the German locale.
        QCOMPARE(child<QPushButton>(*form, "PushButton1")->text(), QStringLiteral("Calculate EMI"));
        const auto* menu = form->findChild<QMenu*>(QStringLiteral("ResultsContextMenu"));
        QVERIFY(menu);
        // The first four entries are the grid's original commands and stay English; the five after
        // them must be German.
        QCOMPARE(actionTexts(*menu),
                 (QStringList{"Copy Results To Clipboard", "Save Results As Text File",
                              "Save Results As Excel File", "Clear Results", "Drucken…",
                              "Als PDF speichern…", "Als Tabellendatei speichern…",
                              "Sondertilgungen planen…", "Über Marrowgate"}));
    }

    // Qt's own save dialog, opened by the planner's Save As PDF: our title,
    // filter and offered name, and Qt's labels and buttons, all in German.
    void saveDialogInGerman() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        // The save-dialog handler is cleared so that clicking SavePdf reaches the dialog this test
        // inspects.
        mg::platform::SaveDialog::setHandler({});
        QString title;
        QStringList filters;
        QString offered;
        QStringList buttons;
        QStringList labels;
        // The inspection is queued before the click because the modal dialog runs its own event
        // loop and the click does not return until the dialog closes. The zero-delay timer fires
        // inside that loop, and qWaitFor polls until the dialog is the active modal widget. If it
        // never appears, the lambda returns and the comparisons below fail on empty values.
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor([&] {
                    dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    return dialog != nullptr;
                }))
                return;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            // The name field is looked up by object name; if it is not found, offered stays empty
            // and the comparison with the offered name fails.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                offered = name->text();
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                for (const QAbstractButton* b : box->buttons())
                    buttons << b->text();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                labels << label->text();
            // Rejecting closes the dialog as a cancel, which lets the mouseClick below return.
            dialog->reject();
        });
        QTest::mouseClick(child<QPushButton>(*planner, "SavePdf"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Als PDF speichern"));
        QCOMPARE(filters, QStringList{QStringLiteral("PDF-Dateien (*.pdf)")});
        QCOMPARE(offered, QStringLiteral("Darlehensplan.pdf"));
        // Button and label texts are compared raw, mnemonics included. contains is used because
        // the button box and the dialog hold other buttons and labels besides these.
        QVERIFY2(buttons.contains(QStringLiteral("S&peichern")), qPrintable(buttons.join(u'|')));
        QVERIFY2(buttons.contains(QStringLiteral("Abbrechen")), qPrintable(buttons.join(u'|')));
        QVERIFY2(labels.contains(QStringLiteral("Datei&name:")), qPrintable(labels.join(u'|')));
        // m_rec comes from WindowFixture; it must hold no messages after the cancel.
        QVERIFY(m_rec.messages.isEmpty()); // cancelled: nothing written, nothing said
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestPlannerGerman)
#include "tst_PlannerGerman.moc"
