// Reading a loan file. Every value is checked for its type and range before
// it is used, every object for keys this version does not know, and every
// message names the key at fault by its path from the top of the file
// ("terms.rateChanges[2].rate", lists counted from 0). What comes from the
// file goes into a message only as short, printable text.
#include "planner/LoanFile.h"
#include "planner/TermsReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <initializer_list>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;
using Kind = LoanFileError::Kind;

// Text from the file, made safe to show: no control characters, and cut
// short, quoted.
QString shown(const QString& text) {
    constexpr qsizetype kLongest = 40;
    QString safe = text.left(kLongest);
    for (QChar& c : safe)
        if (!c.isPrint())
            c = u'\uFFFD';
    if (text.size() > kLongest)
        safe += u'\u2026';
    return u'"' + safe + u'"';
}

QString numberShown(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A value's kind in words: "... must be a number, not text."
QString kindOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QCoreApplication::translate("mg::planner", "null");
    case QJsonValue::Bool:
        return QCoreApplication::translate("mg::planner", "true or false");
    case QJsonValue::Double:
        return QCoreApplication::translate("mg::planner", "a number");
    case QJsonValue::String:
        return QCoreApplication::translate("mg::planner", "text");
    case QJsonValue::Array:
        return QCoreApplication::translate("mg::planner", "a list");
    case QJsonValue::Object:
        return QCoreApplication::translate("mg::planner", "an object");
    case QJsonValue::Undefined:
        break;
    }
    return QCoreApplication::translate("mg::planner", "nothing");
}

[[noreturn]] void damaged(const QString& where, const QString& message) {
    throw LoanFileError(Kind::Damaged, where, message);
}

[[noreturn]] void wrongType(const QString& where, const QString& expected,
                            const QJsonValue& found) {
    damaged(where, QCoreApplication::translate("mg::planner", "%1 must be %2, not %3.")
                       .arg(where, expected, kindOf(found)));
}

double number(const QJsonValue& value, const QString& where) {
    if (!value.isDouble())
        wrongType(where, QCoreApplication::translate("mg::planner", "a number"), value);
    const double v = value.toDouble();
    if (!std::isfinite(v) || std::abs(v) > kLargestLoanFileNumber)
        damaged(where, QCoreApplication::translate(
                           "mg::planner", "%1 must be a number of at most %2 in magnitude, not %3.")
                           .arg(where, numberShown(kLargestLoanFileNumber), numberShown(v)));
    return v;
}

int whole(const QJsonValue& value, const QString& where, int lowest, int highest) {
    if (!value.isDouble())
        wrongType(where, QCoreApplication::translate("mg::planner", "a whole number"), value);
    const double v = value.toDouble();
    if (!(v >= lowest && v <= highest && v == std::floor(v)))
        damaged(where, QCoreApplication::translate(
                           "mg::planner", "%1 must be a whole number from %2 to %3, not %4.")
                           .arg(where)
                           .arg(lowest)
                           .arg(highest)
                           .arg(numberShown(v)));
    return int(v);
}

QString text(const QJsonValue& value, const QString& where) {
    if (!value.isString())
        wrongType(where, QCoreApplication::translate("mg::planner", "text"), value);
    return value.toString();
}

bool flag(const QJsonValue& value, const QString& where) {
    if (!value.isBool())
        wrongType(where, QCoreApplication::translate("mg::planner", "true or false"), value);
    return value.toBool();
}

double day(const QJsonValue& value, const QString& where) {
    const QString written = text(value, where);
    const std::optional<double> day = TermsReader::isoDay(written);
    if (!day)
        damaged(where,
                QCoreApplication::translate(
                    "mg::planner", "%1 is %2: write the day YYYY-MM-DD, in the years 100 to 9999.")
                    .arg(where, shown(written)));
    return *day;
}

template <typename E>
E named(const QJsonValue& value, const QString& where, std::optional<E> (*byName)(const QString&),
        const QString& names) {
    const QString written = text(value, where);
    const std::optional<E> e = byName(written);
    if (!e)
        damaged(where, QCoreApplication::translate("mg::planner", "%1 is %2: use %3.")
                           .arg(where, shown(written), names));
    return *e;
}

std::optional<Unknown> unknownNamed(const QString& name) {
    for (const Unknown u : {Unknown::Principal, Unknown::Months, Unknown::Rate})
        if (name == unknownName(u))
            return u;
    return std::nullopt;
}

QJsonArray list(const QJsonValue& value, const QString& where, int most) {
    if (!value.isArray())
        wrongType(where, QCoreApplication::translate("mg::planner", "a list"), value);
    QJsonArray array = value.toArray();
    if (array.size() > most)
        damaged(where,
                QCoreApplication::translate(
                    "mg::planner", "%1 holds %2 entries, more than the %3 a loan file may hold.")
                    .arg(where)
                    .arg(array.size())
                    .arg(most));
    return array;
}

// An object of the file with the keys it may hold; any other key is refused
// first, so that a misspelt key is named rather than the one it stands for.
class Object {
public:
    Object(const QJsonValue& value, QString where, std::initializer_list<const char*> keys)
        : m_where(std::move(where)) {
        if (!value.isObject())
            wrongType(m_where, QCoreApplication::translate("mg::planner", "an object"), value);
        m_object = value.toObject();
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            bool known = false;
            for (const char* key : keys)
                known = known || it.key() == QLatin1StringView(key);
            if (!known) {
                const QString path = pathOf(shown(it.key()).mid(1).chopped(1));
                throw LoanFileError(
                    Kind::UnknownField, path,
                    QCoreApplication::translate("mg::planner",
                                                "%1 is not a key of a loan file of version %2.")
                        .arg(path)
                        .arg(kLoanFileVersion));
            }
        }
    }

    bool has(const char* key) const { return m_object.contains(QLatin1StringView(key)); }
    // A key that may be left out, or be null, for "none".
    bool given(const char* key) const { return has(key) && !value(key).isNull(); }
    QJsonValue value(const char* key) const { return m_object.value(QLatin1StringView(key)); }
    // The value of a key that must be there.
    QJsonValue required(const char* key) const {
        if (!has(key))
            damaged(path(key),
                    QCoreApplication::translate("mg::planner", "%1 is missing.").arg(path(key)));
        return value(key);
    }
    QString path(const char* key) const { return pathOf(QString::fromLatin1(key)); }

private:
    QString pathOf(const QString& key) const {
        return m_where.isEmpty() ? key : m_where + u'.' + key;
    }

    QString m_where;
    QJsonObject m_object;
};

QString entry(const QString& list, qsizetype index) {
    return u"%1[%2]"_s.arg(list).arg(index);
}

LoanInputs loanOf(const QJsonValue& value) {
    const Object loan(value, u"loan"_s, {"principal", "term", "rate", "start"});
    LoanInputs in;
    in.principal = number(loan.required("principal"), loan.path("principal"));
    if (!loan.required("term").isNull())
        in.term = whole(loan.value("term"), loan.path("term"), 0, kMostInstalments);
    in.rate = number(loan.required("rate"), loan.path("rate"));
    in.startDate = day(loan.required("start"), loan.path("start"));
    return in;
}

void readSolve(const QJsonValue& value, LoanDocument& document) {
    const Object solve(value, u"solve"_s, {"for", "instalment"});
    if (solve.given("for"))
        document.solveFor = named(solve.value("for"), solve.path("for"), &unknownNamed,
                                  QCoreApplication::translate("mg::planner", "%1 or %2")
                                      .arg(u"principal, months"_s, u"rate"_s));
    if (solve.given("instalment"))
        document.instalment = number(solve.value("instalment"), solve.path("instalment"));
}

void readRateChanges(const QJsonValue& value, const QString& where, LoanOptions& o) {
    const QJsonArray changes = list(value, where, kMostInstalments);
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Object change(changes[i], entry(where, i), {"rate", "from"});
        o.rateChanges.push_back(
            {number(change.required("rate"), change.path("rate")),
             whole(change.required("from"), change.path("from"), 0, kMostInstalments)});
    }
}

void readFees(const QJsonValue& value, const QString& where, LoanOptions& o) {
    const QJsonArray fees = list(value, where, kMostInstalments);
    for (qsizetype i = 0; i < fees.size(); ++i) {
        const Object fee(fees[i], entry(where, i), {"amount", "at"});
        Fee read{number(fee.required("amount"), fee.path("amount")), 0};
        if (fee.given("at"))
            read.at = whole(fee.value("at"), fee.path("at"), 1, kMostInstalments);
        o.fees.push_back(read);
    }
}

void readCharges(const QJsonValue& value, const QString& where, LoanOptions& o) {
    const QJsonArray charges = list(value, where, kMostInstalments);
    for (qsizetype i = 0; i < charges.size(); ++i) {
        const Object charge(charges[i], entry(where, i), {"amount", "first", "last", "every"});
        Charge read;
        read.amount = number(charge.required("amount"), charge.path("amount"));
        read.first = whole(charge.required("first"), charge.path("first"), 0, kMostInstalments);
        read.last = whole(charge.required("last"), charge.path("last"), 0, kMostInstalments);
        if (charge.given("every"))
            read.every = whole(charge.value("every"), charge.path("every"), 0, kMostInstalments);
        o.charges.push_back(read);
    }
}

void readTerms(const QJsonValue& value, LoanOptions& o) {
    const Object terms(value, u"terms"_s,
                       {"frequency", "accelerated", "compounding", "firstPayment", "dayCount",
                        "dailyInterest", "rateChanges", "interestOnly", "amortizeOver", "balloon",
                        "repayment", "linearAmount", "step", "payment", "roundUp", "adjustLast",
                        "fees", "financedFee", "charges"});
    const auto path = [&](const char* key) { return terms.path(key); };
    if (terms.has("frequency"))
        o.frequency =
            named(terms.value("frequency"), path("frequency"), &frequencyNamed, frequencyNames());
    if (terms.has("accelerated"))
        o.accelerated = flag(terms.value("accelerated"), path("accelerated"));
    if (terms.has("compounding"))
        o.compounding = named(terms.value("compounding"), path("compounding"), &compoundingNamed,
                              compoundingNames());
    if (terms.given("firstPayment"))
        o.firstPayment = day(terms.value("firstPayment"), path("firstPayment"));
    if (terms.has("dayCount"))
        o.dayCount =
            named(terms.value("dayCount"), path("dayCount"), &dayCountNamed, dayCountNames());
    if (terms.has("dailyInterest"))
        o.dailyInterest = flag(terms.value("dailyInterest"), path("dailyInterest"));
    if (terms.has("rateChanges"))
        readRateChanges(terms.value("rateChanges"), path("rateChanges"), o);
    if (terms.has("interestOnly"))
        o.interestOnly =
            whole(terms.value("interestOnly"), path("interestOnly"), 0, kMostInstalments);
    if (terms.has("amortizeOver"))
        o.amortizeOver =
            whole(terms.value("amortizeOver"), path("amortizeOver"), 0, kMostInstalments);
    if (terms.given("balloon"))
        o.balloon = number(terms.value("balloon"), path("balloon"));
    if (terms.has("repayment")) {
        const QString repayment = text(terms.value("repayment"), path("repayment"));
        if (repayment == u"linear")
            o.repayment = Repayment::Linear;
        else if (repayment != u"annuity")
            damaged(path("repayment"),
                    QCoreApplication::translate("mg::planner", "%1 is %2: use %3.")
                        .arg(path("repayment"), shown(repayment),
                             QCoreApplication::translate("mg::planner", "%1 or %2")
                                 .arg(u"annuity"_s, u"linear"_s)));
    }
    if (terms.given("linearAmount")) {
        o.linearAmount = number(terms.value("linearAmount"), path("linearAmount"));
        if (o.repayment != Repayment::Linear)
            damaged(path("linearAmount"),
                    QCoreApplication::translate("mg::planner",
                                                "%1 is only for the repayment \"linear\".")
                        .arg(path("linearAmount")));
    }
    if (terms.given("step"))
        o.step = number(terms.value("step"), path("step"));
    if (terms.given("payment"))
        o.payment = number(terms.value("payment"), path("payment"));
    if (terms.has("roundUp")) {
        o.roundUp = number(terms.value("roundUp"), path("roundUp"));
        if (o.roundUp < 0.0)
            damaged(path("roundUp"),
                    QCoreApplication::translate("mg::planner", "%1 must not be below 0, not %2.")
                        .arg(path("roundUp"), numberShown(o.roundUp)));
    }
    if (terms.has("adjustLast"))
        o.adjustLast = flag(terms.value("adjustLast"), path("adjustLast"));
    if (terms.has("fees"))
        readFees(terms.value("fees"), path("fees"), o);
    if (terms.has("financedFee"))
        o.financedFee = number(terms.value("financedFee"), path("financedFee"));
    if (terms.has("charges"))
        readCharges(terms.value("charges"), path("charges"), o);
}

ExtraPayments extrasOf(const QJsonValue& value) {
    const QString where = u"extras"_s;
    const QJsonArray extras = list(value, where, kMostLoanFileExtras);
    ExtraPayments read;
    read.reserve(std::size_t(extras.size()));
    for (qsizetype i = 0; i < extras.size(); ++i) {
        const Object extra(extras[i], entry(where, i), {"amount", "first", "last"});
        const double amount = number(extra.required("amount"), extra.path("amount"));
        const int first = whole(extra.required("first"), extra.path("first"), 1, kMostInstalments);
        const int last = whole(extra.required("last"), extra.path("last"), first, kMostInstalments);
        read.push_back(ExtraPayment::from(amount, first, last));
    }
    return read;
}

// The format and the version, before anything else: a newer file may hold
// keys and values this version does not know, and it says so rather than
// naming one of them.
void checkVersion(const QJsonObject& root) {
    const QString format = u"marrowgate-loan"_s;
    const QJsonValue given = root.value(u"format"_s);
    if (given.isUndefined())
        damaged({}, QCoreApplication::translate(
                        "mg::planner", "It is not a Marrowgate loan file: it has no \"format\"."));
    if (given.toString() != format)
        damaged(
            u"format"_s,
            QCoreApplication::translate(
                "mg::planner", "It is not a Marrowgate loan file: its \"format\" is %1, not %2.")
                .arg(given.isString() ? shown(given.toString()) : kindOf(given), shown(format)));
    const QJsonValue version = root.value(u"version"_s);
    if (version.isUndefined())
        damaged(u"version"_s,
                QCoreApplication::translate("mg::planner", "%1 is missing.").arg(u"version"_s));
    if (version.isDouble() && std::isfinite(version.toDouble()) &&
        version.toDouble() == std::floor(version.toDouble()) &&
        version.toDouble() > kLoanFileVersion)
        throw LoanFileError(Kind::NewerVersion, u"version"_s,
                            QCoreApplication::translate(
                                "mg::planner",
                                "It was made by a newer Marrowgate: it is a loan file of version "
                                "%1, and this Marrowgate reads version %2. Open it with a newer "
                                "Marrowgate.")
                                .arg(numberShown(version.toDouble()))
                                .arg(kLoanFileVersion));
    whole(version, u"version"_s, 1, kLoanFileVersion);
}

} // namespace

LoanDocument readLoanFile(const QByteArray& bytes) {
    if (bytes.size() > kLargestLoanFile)
        damaged({}, QCoreApplication::translate(
                        "mg::planner", "It is larger than a loan file can be (%1 bytes at most).")
                        .arg(kLargestLoanFile));
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        damaged({}, QCoreApplication::translate(
                        "mg::planner", "It is not a loan file: it is not JSON (%1 at byte %2).")
                        .arg(error.errorString())
                        .arg(error.offset));
    if (!json.isObject())
        damaged({}, QCoreApplication::translate("mg::planner",
                                                "It is not a loan file: it holds no JSON object."));
    const QJsonObject root = json.object();
    checkVersion(root);

    const Object file(root, {},
                      {"format", "version", "name", "loan", "solve", "terms", "extras", "keep"});
    LoanDocument document;
    if (file.has("name")) {
        constexpr int kLongestName = 1000;
        document.name = text(file.value("name"), file.path("name"));
        if (document.name.size() > kLongestName)
            damaged(file.path("name"),
                    QCoreApplication::translate("mg::planner", "%1 is longer than %2 characters.")
                        .arg(file.path("name"))
                        .arg(kLongestName));
    }
    document.inputs = loanOf(file.required("loan"));
    if (file.has("solve"))
        readSolve(file.value("solve"), document);
    if (file.has("terms"))
        readTerms(file.value("terms"), document.options);
    if (file.has("extras"))
        document.options.extras = extrasOf(file.value("extras"));
    if (file.has("keep"))
        document.options.keep =
            named(file.value("keep"), file.path("keep"), &keepNamed,
                  QCoreApplication::translate("mg::planner", "%1 or %2").arg(u"emi"_s, u"term"_s));
    return document;
}

} // namespace mg::planner
