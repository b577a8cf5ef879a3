// Numbers at the edges through the window's Calculate command: tenures at and
// past the 16-bit limits, zero, tiny, negative and huge rates and principals,
// start dates at the picker's bounds and tenures that carry the end date past
// the year 9999. Each gives a result or exactly the reports the command's
// steps call for, in order, and the command always runs to its end.
//
// The expected EMI texts come from the EMI formula evaluated independently in
// the same order of operations, (r * P) * ((1 + r)^n / ((1 + r)^n - 1)) with
// r = rate / 100 / 12, rounded half to even to cents and shown to 15
// significant digits.
#include "BuildConfig.h"
#include "support/Fixture.h"

using namespace mgtest;

namespace {

QString report(const QString& description, int line) {
    return expectedReport("PushButton1_Click", description, line);
}

const QString kComponent = QStringLiteral("clsLoanDetails component failure");
const QString kOverflow = QStringLiteral("Overflow");
const QString kNotSet = QStringLiteral("Object variable or With block variable not set");
// The end date of a fresh calculator whose calculation failed before it set one.
const QString kDateZero = QStringLiteral("12:00:00 AM");

} // namespace

class TestNumberEdges : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    Recorder m_rec;
    std::unique_ptr<mg::main_window::Form1> m_form;

private Q_SLOTS:
    void initTestCase() {
        useTestConventions(m_settings.path());
        m_form = startWindow();
    }
    void cleanupTestCase() { m_form.reset(); }
    void init() {
        m_rec = Recorder();
        m_rec.install();
    }

    void calculateAtTheEdges_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("emi"); // Label2
        QTest::addColumn<QString>("end"); // Label3
        QTest::addColumn<int>("rows");

        const QString p = QStringLiteral("100000");
        const QString rate = QStringLiteral("12");
        const QDate jan31(2024, 1, 31);
        // A tenure or rate that fails before the schedule exists: reported at
        // 140, and the grid then finds no schedule at 146.
        const QStringList noSchedule{report(kComponent, 140), report(kNotSet, 146)};
        // A tenure outside 16 bits: its conversion overflows at 138, which
        // leaves the rate at zero, so the calculation fails too.
        const QStringList tenureOverflow{report(kOverflow, 138), report(kComponent, 140),
                                         report(kNotSet, 146)};
        // The end date leaves the years 100 to 9999 inside generateSchedule:
        // the EMI is already stored, the new schedule is still empty.
        const QStringList dateOutOfRange{report(kComponent, 140)};

        // Tenures.
        QTest::newRow("tenure -32768")
            << p << "-32768" << rate << jan31 << dateOutOfRange << "0" << kDateZero << 0;
        QTest::newRow("tenure -32768.5 (half to even)")
            << p << "-32768.5" << rate << jan31 << dateOutOfRange << "0" << kDateZero << 0;
        QTest::newRow("tenure -32769")
            << p << "-32769" << rate << jan31 << tenureOverflow << "0" << kDateZero << 0;
        QTest::newRow("tenure -1") << p << "-1" << rate << jan31 << QStringList() << "-100000"
                                   << "12/31/2023" << 1;
        QTest::newRow("tenure 0") << p << "0" << rate << jan31 << noSchedule << "0" << kDateZero
                                  << 0;
        QTest::newRow("tenure 1") << p << "1" << rate << jan31 << QStringList() << "101000"
                                  << "2/29/2024" << 2;
        QTest::newRow("tenure 32766") << p << "32766" << rate << jan31 << QStringList() << "1000"
                                      << "7/31/4754" << 32767;
        // 32767 instalments and the totals row are one more than the grid's counter holds.
        QTest::newRow("tenure 32767")
            << p << "32767" << rate << jan31 << QStringList{report(kOverflow, 146)} << "1000"
            << "8/31/4754" << 0;
        QTest::newRow("tenure 32767.5 (half to even)")
            << p << "32767.5" << rate << jan31 << tenureOverflow << "0" << kDateZero << 0;
        QTest::newRow("tenure 40000")
            << p << "40000" << rate << jan31 << tenureOverflow << "0" << kDateZero << 0;

        // Rates. A tiny rate vanishes next to 1: (1 + r)^n is 1, as for zero.
        QTest::newRow("rate 0") << p << "12"
                                << "0" << jan31 << noSchedule << "0" << kDateZero << 0;
        QTest::newRow("rate 1E-300") << p << "12"
                                     << "1E-300" << jan31 << noSchedule << "0" << kDateZero << 0;
        QTest::newRow("rate -12") << p << "12"
                                  << "-12" << jan31 << QStringList() << "7801.64"
                                  << "1/31/2025" << 13;
        QTest::newRow("rate 1E+300") << p << "12"
                                     << "1E+300" << jan31 << noSchedule << "0" << kDateZero << 0;

        // Principals.
        QTest::newRow("principal 0") << "0"
                                     << "12" << rate << jan31 << QStringList() << "0"
                                     << "1/31/2025" << 13;
        QTest::newRow("principal -100000") << "-100000"
                                           << "12" << rate << jan31 << QStringList() << "-8884.88"
                                           << "1/31/2025" << 13;
        QTest::newRow("principal 1E+300")
            << "1E+300"
            << "12" << rate << jan31 << QStringList() << "8.88487886783417E+298"
            << "1/31/2025" << 13;
        QTest::newRow("principal 1E-300") << "1E-300"
                                          << "12" << rate << jan31 << QStringList() << "0"
                                          << "1/31/2025" << 13;
        // Total principal plus total interest overflows in the totals row: the
        // twelve instalments are already in the schedule, and the grid shows
        // the last of them where the totals row would be.
        QTest::newRow("principal 1.7E+308")
            << "1.7E+308"
            << "12" << rate << jan31 << QStringList{report(kComponent, 140)}
            << "1.51042940753181E+307"
            << "1/31/2025" << 12;

        // Start dates at the picker's bounds, and end dates at the years' bounds.
        QTest::newRow("1 Jan 1601")
            << p << "12" << rate << QDate(1601, 1, 1) << QStringList() << "8884.88"
            << "1/1/1602" << 13;
        QTest::newRow("1 Jan 1601 back to the year 100")
            << p << "-18012" << rate << QDate(1601, 1, 1) << QStringList() << "0"
            << "1/1/0100" << 1;
        QTest::newRow("1 Jan 1601 back past the year 100")
            << p << "-18013" << rate << QDate(1601, 1, 1) << dateOutOfRange << "0" << kDateZero
            << 0;
        QTest::newRow("31 Dec 9999") << p << "12" << rate << QDate(9999, 12, 31) << dateOutOfRange
                                     << "8884.88" << kDateZero << 0;
        QTest::newRow("31 Dec 9998 to the last day")
            << p << "12" << rate << QDate(9998, 12, 31) << QStringList() << "8884.88"
            << "12/31/9999" << 13;
        QTest::newRow("31 Dec 9998 one month past")
            << p << "13" << rate << QDate(9998, 12, 31) << dateOutOfRange << "8241.48" << kDateZero
            << 0;
        QTest::newRow("31 Jan 7300 longest grid past 9999")
            << p << "32766" << rate << QDate(7300, 1, 31) << dateOutOfRange << "1000" << kDateZero
            << 0;
    }
    void calculateAtTheEdges() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(QDate, start);
        QFETCH(QStringList, reports);
        QFETCH(QString, emi);
        QFETCH(QString, end);
        QFETCH(int, rows);

        // A previous calculation's grid and labels, which every row replaces.
        enterLoan(*m_form, QStringLiteral("5000"), QStringLiteral("3"), QStringLiteral("10"),
                  QDate(2020, 5, 5));
        click(*m_form, "PushButton1");
        QCOMPARE(m_form->results().itemCount(), 4);
        m_rec.messages.clear();

        enterLoan(*m_form, principal, months, rate, start);
        QCOMPARE(m_form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date(), start);
        click(*m_form, "PushButton1");

        QCOMPARE(m_rec.prompts(), reports);
        for (const mg::platform::MessageRequest& m : m_rec.messages) {
            QCOMPARE(m.title, QStringLiteral("Application Error"));
            QCOMPARE(m.style, 48);
        }
        QCOMPARE(child<QLabel>(*m_form, "Label2")->text(), emi);
        QCOMPARE(child<QLabel>(*m_form, "Label3")->text(), end);
        QCOMPARE(m_form->results().itemCount(), rows);
        if (rows > 0 && reports.isEmpty()) {
            // A full grid: the totals row last, the closing balance before it zero.
            QCOMPARE(row(m_form->results(), rows).mid(0, 2), (QStringList{QString(), QString()}));
            if (rows > 1) {
                QCOMPARE(m_form->results().subItemText(rows - 1, 1), end);
                QCOMPARE(m_form->results().subItemText(rows - 1, 5), QStringLiteral("0"));
            }
        }
    }

    // The picker holds no date outside 1 January 1601 to 31 December 9999.
    void pickerBounds_data() {
        QTest::addColumn<QDate>("typed");
        QTest::addColumn<QDate>("held");
        QTest::newRow("before the first day") << QDate(1600, 12, 31) << QDate(1601, 1, 1);
        QTest::newRow("year 100") << QDate(100, 1, 1) << QDate(1601, 1, 1);
        QTest::newRow("after the last day") << QDate(10000, 1, 1) << QDate(9999, 12, 31);
    }
    void pickerBounds() {
        QFETCH(QDate, typed);
        QFETCH(QDate, held);
        auto* picker = m_form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        picker->setDate(QDate(2024, 1, 31));
        picker->setDate(typed);
        QCOMPARE(picker->date(), held);
    }
};

QTEST_MAIN(TestNumberEdges)
#include "tst_NumberEdges.moc"
