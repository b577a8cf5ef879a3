// Whole schedules checked against sources outside the engine: every cell of
// the tables that data/amortization_reference.py computes on its own,
// instalments published for common loans, and the bookkeeping that must hold
// on any schedule.
#include "engine/clsLoanDetails.h"
#include "support/EngineTestSupport.h"
#include "support/Loan.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

using mg::engine::clsLoanDetails;
using mg::engine::clsSchedule;

namespace {

struct ReferenceRow {
    int line; // in the CSV, for the failure message
    qint16 number;
    double serial, opening, emi, interest, principal, closing;
};

struct ReferenceLoan {
    double principal = 0.0;
    qint16 tenure = 0;
    double rate = 0.0;
    double start = 0.0;
    double emiStored = 0.0;
    std::vector<ReferenceRow> rows;
};

// Reads the reference CSV into one entry per loan, in file order.
std::vector<ReferenceLoan> readReference(QString* error) {
    QFile file(QStringLiteral(MG_ENGINE_REFERENCE_CSV));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1").arg(file.fileName());
        return {};
    }
    const QStringList header = QString::fromUtf8(file.readLine()).trimmed().split(u',');
    const QStringList expectedHeader = {
        QStringLiteral("principal"),  QStringLiteral("tenure"),
        QStringLiteral("rate"),       QStringLiteral("start_serial"),
        QStringLiteral("emi_stored"), QStringLiteral("number"),
        QStringLiteral("iso"),        QStringLiteral("serial"),
        QStringLiteral("opening"),    QStringLiteral("emi"),
        QStringLiteral("interest"),   QStringLiteral("principal_amt"),
        QStringLiteral("closing")};
    if (header != expectedHeader) {
        *error = QStringLiteral("unexpected header: %1").arg(header.join(u','));
        return {};
    }

    std::vector<ReferenceLoan> loans;
    using Key = std::tuple<double, int, double, double>;
    std::map<Key, std::size_t> index;
    int line = 1;
    while (!file.atEnd()) {
        ++line;
        const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        if (f.size() != expectedHeader.size()) {
            *error = QStringLiteral("line %1: %2 fields").arg(line).arg(f.size());
            return {};
        }
        bool ok = true;
        auto number = [&](int i) {
            bool fieldOk = false;
            const double v = f[i].toDouble(&fieldOk);
            ok = ok && fieldOk;
            return v;
        };
        const Key key{number(0), f[1].toInt(), number(2), number(3)};
        auto [at, inserted] = index.try_emplace(key, loans.size());
        if (inserted) {
            ReferenceLoan loan;
            loan.principal = std::get<0>(key);
            loan.tenure = static_cast<qint16>(std::get<1>(key));
            loan.rate = std::get<2>(key);
            loan.start = std::get<3>(key);
            loan.emiStored = number(4);
            loans.push_back(loan);
        }
        loans[at->second].rows.push_back({line, static_cast<qint16>(f[5].toInt()), number(7),
                                          number(8), number(9), number(10), number(11),
                                          number(12)});
        if (!ok) {
            *error = QStringLiteral("line %1: not a number").arg(line);
            return {};
        }
    }
    return loans;
}

void calculate(clsLoanDetails& loan, double principal, qint16 tenure, double rate, double start) {
    mgtest::setLoan(loan, principal, tenure, rate, start);
    loan.CalculateEMI();
}

qint64 cents(double readValue) {
    return std::llround(readValue * 100.0);
}

} // namespace

Q_DECLARE_METATYPE(ReferenceLoan)

class TestAmortization : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void referenceSchedules_data();
    void referenceSchedules();
    void publishedInstalments_data();
    void publishedInstalments();
    void bookkeeping_data();
    void bookkeeping();
};

void TestAmortization::referenceSchedules_data() {
    QTest::addColumn<ReferenceLoan>("reference");

    QString error;
    const std::vector<ReferenceLoan> loans = readReference(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!loans.empty());
    for (const ReferenceLoan& loan : loans)
        QTest::addRow("%s over %d months at %s %%",
                      qPrintable(QString::number(loan.principal, 'g', 15)), int(loan.tenure),
                      qPrintable(QString::number(loan.rate)))
            << loan;
}

void TestAmortization::referenceSchedules() {
    QFETCH(ReferenceLoan, reference);

    clsLoanDetails loan;
    calculate(loan, reference.principal, reference.tenure, reference.rate, reference.start);

    // The power may legitimately differ in its last bit between C libraries;
    // every cent must still agree.
    const double emi = loan.EMIAmount();
    QVERIFY2(emi == reference.emiStored || emi == std::nextafter(reference.emiStored, 0.0) ||
                 emi == std::nextafter(reference.emiStored, 2.0 * reference.emiStored),
             qPrintable(QStringLiteral("EMI %1, reference %2")
                            .arg(mg::test::repr(emi), mg::test::repr(reference.emiStored))));

    const auto& rows = *loan.getScheduleData();
    QCOMPARE(rows.Count(), int(reference.rows.size()));

    QStringList mismatches;
    auto check = [&](const ReferenceRow& ref, const char* column, double actual, double expected) {
        if (!mg::test::sameDouble(actual, expected))
            mismatches << QStringLiteral("CSV line %1, row %2, %3: engine %4, reference %5")
                              .arg(ref.line)
                              .arg(ref.number)
                              .arg(QLatin1String(column), mg::test::repr(actual),
                                   mg::test::repr(expected));
    };
    for (int position = 1; position <= rows.Count(); ++position) {
        const ReferenceRow& ref = reference.rows[std::size_t(position - 1)];
        const clsSchedule& row = *rows.Item(position);
        check(ref, "number", row.Number(), ref.number);
        check(ref, "date", row.InstallmentDate(), ref.serial);
        check(ref, "opening", row.OpeningBalance(), ref.opening);
        check(ref, "emi", row.EMIAmount(), ref.emi);
        check(ref, "interest", row.InterestAmount(), ref.interest);
        check(ref, "principal", row.PrincipleAmount(), ref.principal);
        check(ref, "closing", row.ClosingBalance(), ref.closing);
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(QStringLiteral("%1 cells differ:\n%2")
                                                  .arg(mismatches.size())
                                                  .arg(mismatches.mid(0, 20).join(u'\n'))));
}

// Monthly payments as published in standard amortization tables (the PMT of
// spreadsheet programs), to the cent.
void TestAmortization::publishedInstalments_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("instalment");

    QTest::newRow("100000 over 30 years at 4 %") << 100000.0 << qint16(360) << 4.0 << 477.42;
    QTest::newRow("25000 over 5 years at 5.5 %") << 25000.0 << qint16(60) << 5.5 << 477.53;
    QTest::newRow("200000 over 30 years at 6 %") << 200000.0 << qint16(360) << 6.0 << 1199.10;
    QTest::newRow("150000 over 15 years at 5 %") << 150000.0 << qint16(180) << 5.0 << 1186.19;
    QTest::newRow("10000 over 3 years at 7 %") << 10000.0 << qint16(36) << 7.0 << 308.77;
    QTest::newRow("250000 over 30 years at 6.5 %") << 250000.0 << qint16(360) << 6.5 << 1580.17;
}

void TestAmortization::publishedInstalments() {
    QFETCH(double, principal);
    QFETCH(qint16, tenure);
    QFETCH(double, rate);
    QFETCH(double, instalment);

    clsLoanDetails loan;
    calculate(loan, principal, tenure, rate, 45322.0);
    const auto& rows = *loan.getScheduleData();
    for (int position = 1; position <= tenure; ++position)
        MG_COMPARE_EXACT(rows.Item(position)->EMIAmount(), instalment);
}

// What must hold on any schedule, over a grid of amounts, terms and rates.
void TestAmortization::bookkeeping_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("rate");

    for (const double principal : {1000.0, 12345.67, 100000.0, 999999.99})
        for (const qint16 tenure : {qint16(1), qint16(2), qint16(13), qint16(84), qint16(360)})
            for (const double rate : {0.5, 4.0, 7.5, 12.0, 29.99})
                QTest::addRow("%s, %d months, %s %%",
                              qPrintable(QString::number(principal, 'g', 15)), int(tenure),
                              qPrintable(QString::number(rate)))
                    << principal << tenure << rate;
}

void TestAmortization::bookkeeping() {
    QFETCH(double, principal);
    QFETCH(qint16, tenure);
    QFETCH(double, rate);

    clsLoanDetails loan;
    calculate(loan, principal, tenure, rate, 45322.0);
    const auto& rows = *loan.getScheduleData();
    QCOMPARE(rows.Count(), tenure + 1);

    qint64 principalCents = 0;
    qint64 interestCents = 0;
    double previousDate = loan.StartDate();
    for (int k = 1; k <= tenure; ++k) {
        const clsSchedule& row = *rows.Item(k);
        const clsSchedule::Stored stored = row.stored();
        QCOMPARE(row.Number(), qint16(k));
        QVERIFY2(row.InstallmentDate() > previousDate, qPrintable(QString::number(k)));
        previousDate = row.InstallmentDate();

        // Each row opens with what the previous one closed with, to the bit.
        const double expectedOpening =
            k == 1 ? principal : rows.Item(k - 1)->stored().closingBalance;
        QVERIFY2(stored.openingBalance == expectedOpening, qPrintable(QString::number(k)));
        // The shown principal and interest add up to the shown instalment
        // within a cent (each was rounded on its own).
        const qint64 split = cents(row.PrincipleAmount()) + cents(row.InterestAmount());
        QVERIFY2(std::llabs(split - cents(row.EMIAmount())) <= 1, qPrintable(QString::number(k)));
        // The balance falls by exactly the principal shown, except on the last
        // row, which closes at zero.
        if (k < tenure)
            QVERIFY2(cents(row.ClosingBalance()) ==
                         cents(row.OpeningBalance()) - cents(row.PrincipleAmount()),
                     qPrintable(QString::number(k)));
        else
            MG_COMPARE_EXACT(stored.closingBalance, 0.0);

        principalCents += cents(row.PrincipleAmount());
        interestCents += cents(row.InterestAmount());
    }
    MG_COMPARE_EXACT(previousDate, loan.EndDate());

    // The totals row sums exactly the instalment rows as shown.
    const clsSchedule& totals = *rows.Item(tenure + 1);
    QCOMPARE(cents(totals.PrincipleAmount()), principalCents);
    QCOMPARE(cents(totals.InterestAmount()), interestCents);
    QCOMPARE(cents(totals.ClosingBalance()), principalCents + interestCents);
    // What the principals leave unpaid is what the last row leaves open before
    // it is forced to zero.
    const clsSchedule& last = *rows.Item(tenure);
    QCOMPARE(cents(principal) - principalCents,
             cents(last.OpeningBalance()) - cents(last.PrincipleAmount()));
}

QTEST_GUILESS_MAIN(TestAmortization)
#include "tst_amortization.moc"
