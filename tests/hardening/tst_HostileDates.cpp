// Dates under every locale: the remembered start date comes back under the
// locale that wrote it and under any other, in all the locales Qt knows,
// also those that write their own digits (fa_IR); an old remembered text is
// read under the locale that wrote it where that is known, or reported once.
// And the date box takes a whole date typed over its selection as typed,
// under en-US, de-DE and fa-IR, while its arrows and sections still work.
#include "base/DateValue.h"
#include "controls/DateTimePicker.h"
#include "main_window/RememberedDate.h"
#include "support/Fixture.h"

#include <QLineEdit>

using namespace mgtest;
using namespace Qt::StringLiterals;
using mg::RegionalSettings;
using mg::main_window::RememberedDate;

namespace {

// Every locale Qt knows, the C locale aside.
QList<QLocale> everyLocale() {
    QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales.removeIf([](const QLocale& l) { return l.language() == QLocale::C; });
    return locales;
}

QString describe(const QLocale& locale) {
    return QLocale::languageToCode(locale.language()) + u'-' +
           QLocale::scriptToCode(locale.script()) + u'-' +
           QLocale::territoryToCode(locale.territory());
}

// Types the text into the picker key by key, as a keyboard sends it.
void typeKeys(QWidget* picker, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(picker, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, picker, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestHostileDates : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }
    void cleanup() {
        setUnitedStates();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Written under each locale, read back under it, under en-US and under
    // the next locale of the list (a user switching): all the same date.
    void startDateInEveryLocale() {
        const QList<QLocale> locales = everyLocale();
        QVERIFY(locales.size() > 500);
        const RegionalSettings unitedStates(QLocale(QLocale::English, QLocale::UnitedStates));
        QStringList wrong;
        int nativeDigits = 0;
        for (qsizetype i = 0; i < locales.size(); ++i) {
            const RegionalSettings writer(locales[i]);
            const RegionalSettings next(locales[(i + 1) % locales.size()]);
            nativeDigits += writer.plainDigits() ? 0 : 1;
            for (const QDate day :
                 {QDate(1601, 1, 1), QDate(2024, 2, 29), QDate(2031, 11, 5), QDate(9999, 12, 31)}) {
                const double value = mg::date::fromQDate(day);
                const RememberedDate stored = mg::main_window::rememberedDate(value, writer);
                const RememberedDate textOnly{stored.text, {}, {}}; // as written before
                for (const auto& [how, read] :
                     {std::pair{"same locale", mg::main_window::restoredDate(stored, writer)},
                      std::pair{"en-US", mg::main_window::restoredDate(stored, unitedStates)},
                      std::pair{"next locale", mg::main_window::restoredDate(stored, next)},
                      std::pair{"text alone", mg::main_window::restoredDate(textOnly, writer)}})
                    if (read != value)
                        wrong << describe(locales[i]) + u' ' + day.toString(Qt::ISODate) + u' ' +
                                     QLatin1String(how) + u" \""_s + stored.text + u'"';
            }
        }
        QVERIFY(nativeDigits > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + u": "_s +
                                             wrong.mid(0, 20).join(u"; "_s)));
    }

    // The window itself: written under fa-IR, read under fa-IR and after a
    // switch to en-US; written under de-DE, read under en-GB.
    void startDateThroughTheWindow_data() {
        QTest::addColumn<QLocale>("writer");
        QTest::addColumn<QLocale>("reader");
        QTest::newRow("fa-IR") << QLocale(u"fa_IR"_s) << QLocale(u"fa_IR"_s);
        QTest::newRow("fa-IR, then en-US") << QLocale(u"fa_IR"_s) << QLocale(u"en_US"_s);
        QTest::newRow("de-DE, then en-GB") << QLocale(u"de_DE"_s) << QLocale(u"en_GB"_s);
        QTest::newRow("en-US, then en-GB") << QLocale(u"en_US"_s) << QLocale(u"en_GB"_s);
    }
    void startDateThroughTheWindow() {
        QFETCH(QLocale, writer);
        QFETCH(QLocale, reader);
        RegionalSettings::setCurrent(writer);
        {
            auto form = startWindow();
            form->findChild<QDateEdit*>(u"DateTimePicker1"_s)->setDate(QDate(2024, 2, 3));
        }
        // Still the short date text the window has always written.
        QCOMPARE(stored(u"DateTimePicker1"_s),
                 mg::dateToText(mg::date::fromQDate(QDate(2024, 2, 3)), RegionalSettings(writer)));
        RegionalSettings::setCurrent(reader);
        auto form = startWindow();
        QCOMPARE(form->findChild<QDateEdit*>(u"DateTimePicker1"_s)->date(), QDate(2024, 2, 3));
        QVERIFY(m_rec.messages.isEmpty());
    }

    // A text written before the ISO form, or by another program.
    void oldTextAlone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale"); // "DateTimePicker1.Locale", if any
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<bool>("reported");
        QTest::newRow("en-US text") << u"2/29/2024"_s << QString() << QDate(2024, 2, 29) << false;
        QTest::newRow("de-DE text, its locale known")
            << u"29.02.2024"_s << u"de_DE"_s << QDate(2024, 2, 29) << false;
        QTest::newRow("de-DE text, its locale unknown")
            << u"29.02.2024"_s << QString() << QDate(2026, 12, 10) << true;
        QTest::newRow("garbage") << u"not a date"_s << QString() << QDate(2026, 12, 10) << true;
    }
    void oldTextAlone() {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        store(u"DateTimePicker1"_s, text);
        if (!locale.isEmpty())
            store(u"DateTimePicker1.Locale"_s, locale);
        auto form = startWindow();
        QTEST(form->findChild<QDateEdit*>(u"DateTimePicker1"_s)->date(), "shown");
        QFETCH(bool, reported);
        if (reported) {
            QCOMPARE(m_rec.prompts(),
                     QStringList{u"The remembered loan start date \"%1\" cannot be read under the "
                                 u"present regional settings: today's date is shown."_s.arg(text)});
        } else {
            QVERIFY(m_rec.messages.isEmpty());
        }
    }

    // A whole date typed over the selection: the whole text selected, or the
    // first part as the focus arriving selects it.
    void typedWholeDate_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wholeSelected"); // else the focus's own selection
        QTest::addColumn<int>("taken");          // the key that takes it
        QTest::addColumn<QDate>("after");
        const QLocale us(u"en_US"_s);
        const QLocale de(u"de_DE"_s);
        const QLocale fa(u"fa_IR"_s);
        const QDate june15(2025, 6, 15);
        QTest::newRow("en-US, all selected, Enter")
            << us << QDate(2024, 1, 31) << u"6/15/2025"_s << true << int(Qt::Key_Return) << june15;
        QTest::newRow("en-US, after Tab, Tab")
            << us << QDate(2024, 1, 31) << u"6/15/2025"_s << false << int(Qt::Key_Tab) << june15;
        QTest::newRow("en-US, two-digit year")
            << us << QDate(2024, 1, 31) << u"6/15/25"_s << true << int(Qt::Key_Return) << june15;
        QTest::newRow("de-DE, all selected, Enter") << de << QDate(2026, 12, 13) << u"15.06.2025"_s
                                                    << true << int(Qt::Key_Return) << june15;
        QTest::newRow("de-DE, after Tab, Tab")
            << de << QDate(2026, 12, 13) << u"15.06.2025"_s << false << int(Qt::Key_Tab) << june15;
        QTest::newRow("fa-IR, Persian digits")
            << fa << QDate(2024, 1, 31) << u"\u06F2\u06F0\u06F2\u06F5/\u06F6/\u06F1\u06F5"_s << true
            << int(Qt::Key_Return) << june15;
        QTest::newRow("fa-IR, digits 0 to 9")
            << fa << QDate(2024, 1, 31) << u"2025/6/15"_s << false << int(Qt::Key_Tab) << june15;
        // Not a whole date: the section editing takes the keys, as before.
        QTest::newRow("en-US, a month alone") << us << QDate(2024, 1, 31) << u"6"_s << false
                                              << int(Qt::Key_Return) << QDate(2024, 6, 30);
        QTest::newRow("en-US, Escape puts it back")
            << us << QDate(2024, 1, 31) << u"6/15/2025"_s << true << int(Qt::Key_Escape)
            << QDate(2024, 1, 31);
    }
    void typedWholeDate() {
        QFETCH(QLocale, locale);
        QFETCH(QDate, before);
        QFETCH(QString, typed);
        QFETCH(bool, wholeSelected);
        QFETCH(int, taken);
        RegionalSettings::setCurrent(locale);
        QLocale::setDefault(locale);
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* picker = new mg::controls::DateTimePicker(&window);
        auto* next = new QLineEdit(&window);
        QWidget::setTabOrder(first, picker);
        QWidget::setTabOrder(picker, next);
        picker->setDate(before);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(picker->hasFocus());
        if (wholeSelected)
            picker->selectAll();
        typeKeys(picker, typed);
        QTest::keyClick(picker, static_cast<Qt::Key>(taken));
        QTEST(picker->date(), "after");
        // The box shows the date in its format once taken.
        QCOMPARE(picker->text(), locale.toString(picker->date(), picker->displayFormat()));
    }

    // Arrows and sections work as ever: Up in the first section, Right into
    // the next, Up there, Ctrl+Right to the year, Up there.
    void arrowsAndSections() {
        QWidget window;
        auto* picker = new mg::controls::DateTimePicker(&window);
        picker->setDate(QDate(2024, 1, 15));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        picker->setFocus(Qt::TabFocusReason);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(picker->date(), QDate(2024, 2, 15));
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(picker->date(), QDate(2024, 2, 16));
        QTest::keyClick(picker, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(picker->date(), QDate(2025, 2, 16));
    }
};

QTEST_MAIN(TestHostileDates)
#include "tst_HostileDates.moc"
