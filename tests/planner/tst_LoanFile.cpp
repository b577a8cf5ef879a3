// Loan files: a document written and read back is the same document, with
// every term; the text keeps the documented layout; and a damaged file, one
// of a newer version or one with an unknown key is refused with its own kind
// and a message naming the key at fault.
#include "base/DateValue.h"
#include "planner/LoanFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::planner::LoanDocument;
using mg::planner::LoanFileError;
using Kind = mg::planner::LoanFileError::Kind;

namespace {

double day(int year, int month, int dayOfMonth) {
    return mg::date::fromCivil(year, month, dayOfMonth);
}

// Every member of a document, in words, so that a difference shows where it is.
QString described(const LoanDocument& d) {
    const auto opt = [](const auto& v) {
        return v ? QString::number(double(*v), 'g', 17) : u"-"_s;
    };
    const mg::planner::LoanOptions& o = d.options;
    QStringList parts{
        u"name="_s + d.name,
        u"principal="_s + QString::number(d.inputs.principal, 'g', 17),
        u"term="_s + opt(d.inputs.term),
        u"rate="_s + QString::number(d.inputs.rate, 'g', 17),
        u"start="_s + QString::number(d.inputs.startDate, 'g', 17),
        u"solveFor="_s + (d.solveFor ? mg::planner::unknownName(*d.solveFor) : u"-"_s),
        u"instalment="_s + opt(d.instalment),
        u"frequency="_s + mg::planner::frequencyName(o.frequency),
        u"accelerated="_s + QString::number(o.accelerated),
        u"compounding="_s + mg::planner::compoundingName(o.compounding),
        u"firstPayment="_s + opt(o.firstPayment),
        u"dayCount="_s + mg::planner::dayCountName(o.dayCount),
        u"dailyInterest="_s + QString::number(o.dailyInterest),
        u"keep="_s + mg::planner::keepName(o.keep),
        u"interestOnly="_s + QString::number(o.interestOnly),
        u"amortizeOver="_s + QString::number(o.amortizeOver),
        u"balloon="_s + opt(o.balloon),
        u"repayment="_s + QString::number(int(o.repayment)),
        u"linearAmount="_s + opt(o.linearAmount),
        u"step="_s + opt(o.step),
        u"payment="_s + opt(o.payment),
        u"roundUp="_s + QString::number(o.roundUp, 'g', 17),
        u"adjustLast="_s + QString::number(o.adjustLast),
        u"financedFee="_s + QString::number(o.financedFee, 'g', 17),
    };
    for (const auto& c : o.rateChanges)
        parts << u"rateChange=%1@%2"_s.arg(c.rate, 0, 'g', 17).arg(c.from);
    for (const auto& f : o.fees)
        parts << u"fee=%1@%2"_s.arg(f.amount, 0, 'g', 17).arg(f.at);
    for (const auto& c : o.charges)
        parts << u"charge=%1@%2-%3/%4"_s.arg(c.amount, 0, 'g', 17)
                     .arg(c.first)
                     .arg(c.last)
                     .arg(c.every);
    for (const auto& e : o.extras)
        parts << u"extra=%1@%2-%3 '%4'"_s.arg(e.amount, 0, 'g', 17)
                     .arg(e.first)
                     .arg(e.last)
                     .arg(e.text);
    return parts.join(u'\n');
}

LoanDocument plainLoan() {
    LoanDocument d;
    d.inputs = {300000.0, 360, 6.5, day(2024, 1, 31)};
    return d;
}

// A document with every term away from its default.
LoanDocument everyTerm() {
    LoanDocument d;
    d.name = u"Offer \"B\" \u2013 Bank\\Branch\n2"_s;
    d.inputs = {123456.78, 240, 0.1 + 0.2, day(2025, 2, 28)};
    d.solveFor = mg::planner::Unknown::Rate;
    d.instalment = 1234.5;
    mg::planner::LoanOptions& o = d.options;
    o.frequency = mg::planner::Frequency::Biweekly;
    o.accelerated = true;
    o.compounding = mg::planner::Compounding::SemiAnnual;
    o.firstPayment = day(2025, 3, 17);
    o.dayCount = mg::planner::DayCountBasis::Actual365;
    o.dailyInterest = true;
    o.rateChanges = {{7.25, 61}, {-0.5, 73}, {1e-9, 0}};
    o.keep = mg::planner::Keep::Term;
    o.interestOnly = 12;
    o.amortizeOver = 360;
    o.balloon = 50000.0;
    o.repayment = mg::planner::Repayment::Linear;
    o.linearAmount = 500.0;
    o.step = -2.5;
    o.payment = 999.99;
    o.roundUp = 0.05;
    o.adjustLast = true;
    o.fees = {{1500.0, 0}, {25.0, 12}};
    o.financedFee = 750.0;
    o.charges = {{12.5, 1, 240, 1}, {100.0, 12, 240, 12}};
    o.extras = {mg::planner::ExtraPayment::at(500.0, 12),
                mg::planner::ExtraPayment::from(100.0, 1, 60)};
    return d;
}

// The file of a plain loan with members changed: each of `changes` replaces
// the member of that name, or is added; "-key" removes it.
QByteArray fileWith(const QList<std::pair<QByteArray, QByteArray>>& changes) {
    QList<std::pair<QByteArray, QByteArray>> members{
        {"format", "\"marrowgate-loan\""},
        {"version", "1"},
        {"loan", R"({"principal": 300000, "term": 360, "rate": 6.5, "start": "2024-01-31"})"},
    };
    for (const auto& [key, value] : changes) {
        const bool remove = key.startsWith('-');
        const QByteArray name = remove ? key.mid(1) : key;
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const auto& m) { return m.first == name; });
        if (it != members.end())
            members.erase(it);
        if (!remove)
            members.push_back({name, value});
    }
    QByteArrayList text;
    for (const auto& [key, value] : members)
        text << '"' + key + "\": " + value;
    return '{' + text.join(", ") + '}';
}

QByteArray withLoan(const QByteArray& loan) {
    return fileWith({{"loan", loan}});
}

} // namespace

Q_DECLARE_METATYPE(LoanDocument)
Q_DECLARE_METATYPE(Kind)

class TestLoanFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void layout();
    void refused_data();
    void refused();
    void unwritable_data();
    void unwritable();
    void fromDisk();
    void examplesAsWritten_data();
    void examplesAsWritten();
};

void TestLoanFile::roundTrip_data() {
    QTest::addColumn<LoanDocument>("document");
    QTest::newRow("plain loan") << plainLoan();
    QTest::newRow("every term") << everyTerm();
    LoanDocument open = plainLoan();
    open.inputs.term.reset();
    open.options.payment = 2000.0;
    open.options.extras = {mg::planner::ExtraPayment::at(0.01, 32767)};
    QTest::newRow("open term, extreme extra") << open;
    LoanDocument solve = plainLoan();
    solve.solveFor = mg::planner::Unknown::Months;
    solve.instalment = 1e15;
    solve.inputs.principal = -1e15;
    solve.inputs.startDate = day(100, 1, 1);
    QTest::newRow("solve at the limits") << solve;
    LoanDocument instalmentOnly = plainLoan();
    instalmentOnly.instalment = 1896.2;
    QTest::newRow("instalment without a solve") << instalmentOnly;
    LoanDocument many = plainLoan();
    for (int k = 1; k <= mg::planner::kMostLoanFileExtras; ++k)
        many.options.extras.push_back(mg::planner::ExtraPayment::at(k / 100.0, k % 360 + 1));
    QTest::newRow("most extras") << many;
}

void TestLoanFile::roundTrip() {
    QFETCH(LoanDocument, document);
    const QByteArray text = mg::planner::loanFileText(document);
    const LoanDocument read = mg::planner::readLoanFile(text);
    QCOMPARE(described(read), described(document));
    // Written again, the same bytes: nothing drifts from save to save.
    QCOMPARE(mg::planner::loanFileText(read), text);
}

void TestLoanFile::layout() {
    LoanDocument d = plainLoan();
    d.name = u"Fixed 30"_s;
    d.options.fees = {{1500.0, 0}};
    d.options.extras = {mg::planner::ExtraPayment::from(100.0, 1, 12)};
    // The regional settings play no part: dot decimals, ISO days.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray text = mg::planner::loanFileText(d);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(text, QByteArray(R"({
    "format": "marrowgate-loan",
    "version": 1,
    "name": "Fixed 30",
    "loan": {
        "principal": 300000,
        "term": 360,
        "rate": 6.5,
        "start": "2024-01-31"
    },
    "terms": {
        "fees": [
            {"amount": 1500, "at": null}
        ]
    },
    "extras": [
        {"amount": 100, "first": 1, "last": 12}
    ],
    "keep": "emi"
}
)"));
}

void TestLoanFile::refused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");

    const auto damaged = [](const char* name, const QByteArray& file, const QString& where,
                            const QString& message) {
        QTest::newRow(name) << file << Kind::Damaged << where << message;
    };
    damaged("empty", "", {}, u"It is not a loan file: it is not JSON (illegal value at byte 0)."_s);
    damaged("cut short", fileWith({}).chopped(1), {},
            u"It is not a loan file: it is not JSON (unterminated object at byte 122)."_s);
    damaged("NaN", withLoan(R"({"principal": NaN, "term": 1, "rate": 1, "start": "2024-01-31"})"),
            {}, u"It is not a loan file: it is not JSON (illegal number at byte 66)."_s);
    damaged("a list", "[1, 2]", {}, u"It is not a loan file: it holds no JSON object."_s);
    damaged("no format", fileWith({{"-format", {}}}), {},
            u"It is not a Marrowgate loan file: it has no \"format\"."_s);
    damaged("another format", fileWith({{"format", "\"marrowgate-flows\""}}), u"format"_s,
            u"It is not a Marrowgate loan file: its \"format\" is \"marrowgate-flows\", not "
            "\"marrowgate-loan\"."_s);
    damaged("format a number", fileWith({{"format", "7"}}), u"format"_s,
            u"It is not a Marrowgate loan file: its \"format\" is a number, not "
            "\"marrowgate-loan\"."_s);
    damaged("no version", fileWith({{"-version", {}}}), u"version"_s, u"version is missing."_s);
    damaged("version as text", fileWith({{"version", "\"1\""}}), u"version"_s,
            u"version must be a whole number, not text."_s);
    damaged("version 0", fileWith({{"version", "0"}}), u"version"_s,
            u"version must be a whole number from 1 to 1, not 0."_s);
    damaged("version 1.5", fileWith({{"version", "1.5"}}), u"version"_s,
            u"version must be a whole number from 1 to 1, not 1.5."_s);
    damaged("no loan", fileWith({{"-loan", {}}}), u"loan"_s, u"loan is missing."_s);
    damaged("loan a list", withLoan("[]"), u"loan"_s, u"loan must be an object, not a list."_s);
    damaged("principal as text",
            withLoan(R"({"principal": "300000", "term": 360, "rate": 6.5, "start": "2024-01-31"})"),
            u"loan.principal"_s, u"loan.principal must be a number, not text."_s);
    damaged("no rate", withLoan(R"({"principal": 300000, "term": 360, "start": "2024-01-31"})"),
            u"loan.rate"_s, u"loan.rate is missing."_s);
    damaged("negative term",
            withLoan(R"({"principal": 300000, "term": -1, "rate": 6.5, "start": "2024-01-31"})"),
            u"loan.term"_s, u"loan.term must be a whole number from 0 to 32767, not -1."_s);
    damaged("term beyond the model",
            withLoan(R"({"principal": 300000, "term": 32768, "rate": 6.5, "start": "2024-01-31"})"),
            u"loan.term"_s, u"loan.term must be a whole number from 0 to 32767, not 32768."_s);
    damaged("fractional term",
            withLoan(R"({"principal": 300000, "term": 2.5, "rate": 6.5, "start": "2024-01-31"})"),
            u"loan.term"_s, u"loan.term must be a whole number from 0 to 32767, not 2.5."_s);
    damaged("absurd rate",
            withLoan(R"({"principal": 300000, "term": 360, "rate": 1e300, "start": "2024-01-31"})"),
            u"loan.rate"_s,
            u"loan.rate must be a number of at most 1e+15 in magnitude, not 1e+300."_s);
    damaged(
        "overflowing rate",
        withLoan(R"({"principal": 300000, "term": 360, "rate": -1e999, "start": "2024-01-31"})"),
        {}, u"It is not a loan file: it is not JSON (illegal number at byte 101)."_s);
    damaged("impossible day",
            withLoan(R"({"principal": 300000, "term": 360, "rate": 6.5, "start": "2024-02-30"})"),
            u"loan.start"_s,
            u"loan.start is \"2024-02-30\": write the day YYYY-MM-DD, in the years 100 to 9999."_s);
    damaged("regional day",
            withLoan(R"({"principal": 300000, "term": 360, "rate": 6.5, "start": "31.01.2024"})"),
            u"loan.start"_s,
            u"loan.start is \"31.01.2024\": write the day YYYY-MM-DD, in the years 100 to 9999."_s);
    damaged("unknown solve", fileWith({{"solve", R"({"for": "emi", "instalment": 100})"}}),
            u"solve.for"_s, u"solve.for is \"emi\": use principal, months or rate."_s);
    damaged("third rate change as text",
            fileWith({{"terms",
                       R"({"rateChanges": [{"rate": 7, "from": 61}, {"rate": 8, "from": 73},
                           {"rate": "9", "from": 85}]})"}}),
            u"terms.rateChanges[2].rate"_s,
            u"terms.rateChanges[2].rate must be a number, not text."_s);
    damaged("negative rate change instalment",
            fileWith({{"terms", R"({"rateChanges": [{"rate": 7, "from": -61}]})"}}),
            u"terms.rateChanges[0].from"_s,
            u"terms.rateChanges[0].from must be a whole number from 0 to 32767, not -61."_s);
    damaged("unknown frequency", fileWith({{"terms", R"({"frequency": "fortnightly"})"}}),
            u"terms.frequency"_s,
            u"terms.frequency is \"fortnightly\": use weekly, biweekly, fourweekly, semimonthly, "
            "monthly, bimonthly, quarterly, semiannual or annual."_s);
    damaged("switch as text", fileWith({{"terms", R"({"accelerated": "yes"})"}}),
            u"terms.accelerated"_s, u"terms.accelerated must be true or false, not text."_s);
    damaged("fee at instalment 0", fileWith({{"terms", R"({"fees": [{"amount": 10, "at": 0}]})"}}),
            u"terms.fees[0].at"_s,
            u"terms.fees[0].at must be a whole number from 1 to 32767, not 0."_s);
    damaged("charges not a list", fileWith({{"terms", R"({"charges": {"amount": 5}})"}}),
            u"terms.charges"_s, u"terms.charges must be a list, not an object."_s);
    damaged("charge without its last",
            fileWith({{"terms", R"({"charges": [{"amount": 5, "first": 1}]})"}}),
            u"terms.charges[0].last"_s, u"terms.charges[0].last is missing."_s);
    damaged("linear amount of an annuity", fileWith({{"terms", R"({"linearAmount": 500})"}}),
            u"terms.linearAmount"_s, u"terms.linearAmount is only for the repayment \"linear\"."_s);
    damaged("negative rounding unit", fileWith({{"terms", R"({"roundUp": -1})"}}),
            u"terms.roundUp"_s, u"terms.roundUp must not be below 0, not -1."_s);
    damaged("extra ending before it starts",
            fileWith({{"extras", R"([{"amount": 1, "first": 1, "last": 1},
                                     {"amount": 1, "first": 12, "last": 6}])"}}),
            u"extras[1].last"_s,
            u"extras[1].last must be a whole number from 12 to 32767, not 6."_s);
    damaged("extra not an object", fileWith({{"extras", "[100]"}}), u"extras[0]"_s,
            u"extras[0] must be an object, not a number."_s);
    QByteArray tooMany = "[";
    for (int k = 0; k <= mg::planner::kMostLoanFileExtras; ++k)
        tooMany += QByteArray(k ? "," : "") + R"({"amount": 1, "first": 1, "last": 1})";
    damaged("too many extras", fileWith({{"extras", tooMany + ']'}}), u"extras"_s,
            u"extras holds 10001 entries, more than the 10000 a loan file may hold."_s);
    damaged("unknown keep rule", fileWith({{"keep", "\"both\""}}), u"keep"_s,
            u"keep is \"both\": use emi or term."_s);
    damaged("name a number", fileWith({{"name", "5"}}), u"name"_s,
            u"name must be text, not a number."_s);
    damaged("name too long", fileWith({{"name", '"' + QByteArray(1001, 'x') + '"'}}), u"name"_s,
            u"name is longer than 1000 characters."_s);
    damaged("too large", fileWith({{"name", "\"\""}}) + QByteArray(16 * 1024 * 1024, ' '), {},
            u"It is larger than a loan file can be (16777216 bytes at most)."_s);

    const QString newer = u"It was made by a newer Marrowgate: it is a loan file of version %1, "
                          "and this Marrowgate reads version 1. Open it with a newer Marrowgate."_s;
    QTest::newRow("version 2") << fileWith({{"version", "2"}}) << Kind::NewerVersion << u"version"_s
                               << newer.arg(2);
    // A newer file is refused as newer, whatever else it holds.
    QTest::newRow("version 40 with new keys")
        << fileWith({{"version", "40"}, {"loan", "\"elsewhere\""}, {"schedule", "[]"}})
        << Kind::NewerVersion << u"version"_s << newer.arg(40);

    const QString unknown = u"%1 is not a key of a loan file of version 1."_s;
    QTest::newRow("unknown top key") << fileWith({{"colour", "\"red\""}}) << Kind::UnknownField
                                     << u"colour"_s << unknown.arg(u"colour"_s);
    // A misspelt key is named, not the key it was meant to be.
    QTest::newRow("misspelt loan key")
        << withLoan(R"({"principle": 300000, "term": 360, "rate": 6.5, "start": "2024-01-31"})")
        << Kind::UnknownField << u"loan.principle"_s << unknown.arg(u"loan.principle"_s);
    QTest::newRow("option name as a term")
        << fileWith({{"terms", R"({"rate-change": []})"}}) << Kind::UnknownField
        << u"terms.rate-change"_s << unknown.arg(u"terms.rate-change"_s);
    QTest::newRow("unknown key in an extra")
        << fileWith({{"extras", R"([{"amount": 1, "first": 1, "last": 1, "note": "x"}])"}})
        << Kind::UnknownField << u"extras[0].note"_s << unknown.arg(u"extras[0].note"_s);
    // What the file says reaches the message short and printable.
    QTest::newRow("hostile key") << fileWith({{QByteArray(100, 'k') + "\\u0007", "1"}})
                                 << Kind::UnknownField << QString(40, u'k') + u'\u2026'
                                 << unknown.arg(QString(40, u'k') + u'\u2026');
}

void TestLoanFile::refused() {
    QFETCH(QByteArray, file);
    QFETCH(Kind, kind);
    QFETCH(QString, where);
    QFETCH(QString, message);
    try {
        mg::planner::readLoanFile(file);
        QFAIL("the file was read");
    } catch (const LoanFileError& error) {
        QCOMPARE(error.message(), message);
        QCOMPARE(error.where(), where);
        QCOMPARE(error.kind(), kind);
    }
}

void TestLoanFile::unwritable_data() {
    QTest::addColumn<LoanDocument>("document");
    QTest::addColumn<QString>("where");
    LoanDocument nan = plainLoan();
    nan.inputs.rate = std::nan("");
    QTest::newRow("rate not a number") << nan << u"loan.rate"_s;
    LoanDocument noDay = plainLoan();
    noDay.options.firstPayment = mg::date::kLastDay + 1.0;
    QTest::newRow("no such day") << noDay << u"terms.firstPayment"_s;
    LoanDocument negative = plainLoan();
    negative.options.interestOnly = -1;
    QTest::newRow("negative count") << negative << u"terms.interestOnly"_s;
    LoanDocument huge = plainLoan();
    huge.options.charges = {{1e16, 1, 2, 1}};
    QTest::newRow("charge beyond cents") << huge << u"terms.charges[0].amount"_s;
}

void TestLoanFile::unwritable() {
    QFETCH(LoanDocument, document);
    QFETCH(QString, where);
    try {
        mg::planner::loanFileText(document);
        QFAIL("the document was written");
    } catch (const LoanFileError& error) {
        QCOMPARE(error.kind(), Kind::Damaged);
        QCOMPARE(error.where(), where);
        QVERIFY2(error.message().startsWith(where), qPrintable(error.message()));
    }
}

void TestLoanFile::fromDisk() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"loan.mgloan"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mg::planner::loanFileText(everyTerm()));
    file.close();
    QCOMPARE(described(mg::planner::readLoanFileAt(path)), described(everyTerm()));

    const QString missing = dir.filePath(u"none.mgloan"_s);
    try {
        mg::planner::readLoanFileAt(missing);
        QFAIL("a missing file was read");
    } catch (const LoanFileError& error) {
        QCOMPARE(error.kind(), Kind::Unreadable);
        QVERIFY2(error.message().startsWith(missing + u": cannot read it ("_s),
                 qPrintable(error.message()));
    }
    // A damaged file's message names the file, then the problem.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fileWith({{"keep", "\"both\""}}));
    file.close();
    try {
        mg::planner::readLoanFileAt(path);
        QFAIL("a damaged file was read");
    } catch (const LoanFileError& error) {
        QCOMPARE(error.kind(), Kind::Damaged);
        QCOMPARE(error.message(), path + u": keep is \"both\": use emi or term."_s);
    }
    // A device without end is not read past the cap.
    try {
        mg::planner::readLoanFileAt(u"/dev/zero"_s);
        QFAIL("an endless file was read");
    } catch (const LoanFileError& error) {
        QCOMPARE(error.kind(), Kind::Damaged);
        QVERIFY2(error.message().contains(u"larger than a loan file"_s),
                 qPrintable(error.message()));
    }
}

void TestLoanFile::examplesAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("fixed") << u"fixed-30-year.mgloan"_s;
    QTest::newRow("adjustable") << u"adjustable-5-1.mgloan"_s;
}

// The examples shipped are laid out as Marrowgate writes them, so that a
// user's own files and the examples look alike.
void TestLoanFile::examplesAsWritten() {
    QFETCH(QString, name);
    QFile file(QString::fromUtf8(MG_EXAMPLES_DIR) + u'/' + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(mg::planner::loanFileText(mg::planner::readLoanFile(text)), text);
}

QTEST_GUILESS_MAIN(TestLoanFile)
#include "tst_LoanFile.moc"
