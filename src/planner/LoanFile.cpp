// Writing a loan file, and reading one from disk. The text is put together by
// hand rather than through QJsonDocument, which would sort the keys: a file
// reads best with its format and version first and the loan before its terms.
#include "planner/LoanFile.h"

#include "base/DateValue.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>
#include <utility>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

// One value of the file, as JSON text.
class Json {
public:
    static QByteArray text(const QString& value) {
        // QJsonDocument escapes quotes, backslashes and control characters.
        const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return list.mid(1, list.size() - 2);
    }
    static QByteArray number(double value, const QString& where) {
        if (!std::isfinite(value))
            throw LoanFileError(
                LoanFileError::Kind::Damaged, where,
                QCoreApplication::translate("mg::planner", "%1 is not a finite number.")
                    .arg(where));
        // Whole amounts in digits (300000, not 3e+05); others in the
        // shortest digits that read back as the same double.
        if (value == std::trunc(value) && std::abs(value) < 1e17)
            return QByteArray::number(qint64(value));
        return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    }
    static QByteArray whole(int value) { return QByteArray::number(value); }
    static QByteArray day(double dateValue, const QString& where) {
        if (!date::isValid(dateValue))
            throw LoanFileError(LoanFileError::Kind::Damaged, where,
                                QCoreApplication::translate(
                                    "mg::planner", "%1 is not a day in the years 100 to 9999.")
                                    .arg(where));
        const QDate day = date::toQDate(dateValue);
        return text(u"%1-%2-%3"_s.arg(day.year(), 4, 10, QChar(u'0'))
                        .arg(day.month(), 2, 10, QChar(u'0'))
                        .arg(day.day(), 2, 10, QChar(u'0')));
    }
};

// An object's members, one a line at an indent, or on one line for the
// entries of a list.
class Members {
public:
    void add(const char* key, const QByteArray& value) {
        m_members.push_back('"' + QByteArray(key) + "\": " + value);
    }
    QByteArray block(int indent) const {
        if (m_members.isEmpty())
            return "{}";
        const QByteArray inner(indent + 4, ' ');
        return "{\n" + inner + m_members.join(",\n" + inner) + '\n' + QByteArray(indent, ' ') + '}';
    }
    QByteArray line() const { return '{' + m_members.join(", ") + '}'; }

private:
    QByteArrayList m_members;
};

QByteArray listOf(const QByteArrayList& entries, int indent) {
    if (entries.isEmpty())
        return "[]";
    const QByteArray inner(indent + 4, ' ');
    return "[\n" + inner + entries.join(",\n" + inner) + '\n' + QByteArray(indent, ' ') + ']';
}

QString at(const char* list, qsizetype index, const char* key) {
    return u"%1[%2].%3"_s.arg(QLatin1StringView(list)).arg(index).arg(QLatin1StringView(key));
}

QByteArray termsOf(const LoanOptions& o) {
    const LoanOptions defaults;
    Members terms;
    if (o.frequency != defaults.frequency)
        terms.add("frequency", Json::text(frequencyName(o.frequency)));
    if (o.accelerated)
        terms.add("accelerated", "true");
    if (o.compounding != defaults.compounding)
        terms.add("compounding", Json::text(compoundingName(o.compounding)));
    if (o.firstPayment)
        terms.add("firstPayment", Json::day(*o.firstPayment, u"terms.firstPayment"_s));
    if (o.dayCount != defaults.dayCount)
        terms.add("dayCount", Json::text(dayCountName(o.dayCount)));
    if (o.dailyInterest)
        terms.add("dailyInterest", "true");
    if (!o.rateChanges.empty()) {
        QByteArrayList changes;
        for (std::size_t i = 0; i < o.rateChanges.size(); ++i) {
            Members change;
            change.add("rate", Json::number(o.rateChanges[i].rate,
                                            at("terms.rateChanges", qsizetype(i), "rate")));
            change.add("from", Json::whole(o.rateChanges[i].from));
            changes << change.line();
        }
        terms.add("rateChanges", listOf(changes, 8));
    }
    if (o.interestOnly != 0)
        terms.add("interestOnly", Json::whole(o.interestOnly));
    if (o.amortizeOver != 0)
        terms.add("amortizeOver", Json::whole(o.amortizeOver));
    if (o.balloon)
        terms.add("balloon", Json::number(*o.balloon, u"terms.balloon"_s));
    if (o.repayment == Repayment::Linear)
        terms.add("repayment", Json::text(u"linear"_s));
    if (o.linearAmount)
        terms.add("linearAmount", Json::number(*o.linearAmount, u"terms.linearAmount"_s));
    if (o.step)
        terms.add("step", Json::number(*o.step, u"terms.step"_s));
    if (o.payment)
        terms.add("payment", Json::number(*o.payment, u"terms.payment"_s));
    if (o.roundUp != 0.0)
        terms.add("roundUp", Json::number(o.roundUp, u"terms.roundUp"_s));
    if (o.adjustLast)
        terms.add("adjustLast", "true");
    if (!o.fees.empty()) {
        QByteArrayList fees;
        for (std::size_t i = 0; i < o.fees.size(); ++i) {
            Members fee;
            fee.add("amount",
                    Json::number(o.fees[i].amount, at("terms.fees", qsizetype(i), "amount")));
            fee.add("at", o.fees[i].at == 0 ? QByteArray("null") : Json::whole(o.fees[i].at));
            fees << fee.line();
        }
        terms.add("fees", listOf(fees, 8));
    }
    if (o.financedFee != 0.0)
        terms.add("financedFee", Json::number(o.financedFee, u"terms.financedFee"_s));
    if (!o.charges.empty()) {
        QByteArrayList charges;
        for (std::size_t i = 0; i < o.charges.size(); ++i) {
            const Charge& c = o.charges[i];
            Members charge;
            charge.add("amount",
                       Json::number(c.amount, at("terms.charges", qsizetype(i), "amount")));
            charge.add("first", Json::whole(c.first));
            charge.add("last", Json::whole(c.last));
            charge.add("every", Json::whole(c.every));
            charges << charge.line();
        }
        terms.add("charges", listOf(charges, 8));
    }
    return terms.block(4);
}

} // namespace

LoanFileError::LoanFileError(Kind kind, QString where, QString message)
    : m_kind(kind), m_where(std::move(where)), m_message(std::move(message)),
      m_what(m_message.toUtf8()) {}

QByteArray loanFileText(const LoanDocument& document) {
    const LoanInputs& in = document.inputs;
    Members loan;
    loan.add("principal", Json::number(in.principal, u"loan.principal"_s));
    loan.add("term", in.term ? Json::whole(*in.term) : QByteArray("null"));
    loan.add("rate", Json::number(in.rate, u"loan.rate"_s));
    loan.add("start", Json::day(in.startDate, u"loan.start"_s));

    Members root;
    root.add("format", Json::text(u"marrowgate-loan"_s));
    root.add("version", Json::whole(kLoanFileVersion));
    root.add("name", Json::text(document.name));
    root.add("loan", loan.block(4));
    if (document.solveFor || document.instalment) {
        Members solve;
        if (document.solveFor)
            solve.add("for", Json::text(unknownName(*document.solveFor)));
        if (document.instalment)
            solve.add("instalment", Json::number(*document.instalment, u"solve.instalment"_s));
        root.add("solve", solve.block(4));
    }
    root.add("terms", termsOf(document.options));
    QByteArrayList extras;
    const ExtraPayments& given = document.options.extras;
    for (std::size_t i = 0; i < given.size(); ++i) {
        Members extra;
        extra.add("amount", Json::number(given[i].amount, at("extras", qsizetype(i), "amount")));
        extra.add("first", Json::whole(given[i].first));
        extra.add("last", Json::whole(given[i].last));
        extras << extra.line();
    }
    root.add("extras", listOf(extras, 4));
    root.add("keep", Json::text(keepName(document.options.keep)));
    QByteArray text = root.block(0) + '\n';
    // What is written must open again: the reader's checks are the writer's.
    readLoanFile(text);
    return text;
}

LoanDocument readLoanFileAt(const QString& path) {
    const QString& name = path; // as the user gave it
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LoanFileError(LoanFileError::Kind::Unreadable, {},
                            QCoreApplication::translate("mg::planner", "%1: cannot read it (%2).")
                                .arg(name, file.errorString()));
    // Read one byte past the cap so that a larger file (or an endless device)
    // is refused without being read whole.
    const QByteArray text = file.read(kLargestLoanFile + 1);
    if (file.error() != QFileDevice::NoError)
        throw LoanFileError(LoanFileError::Kind::Unreadable, {},
                            QCoreApplication::translate("mg::planner", "%1: cannot read it (%2).")
                                .arg(name, file.errorString()));
    try {
        return readLoanFile(text);
    } catch (const LoanFileError& error) {
        throw LoanFileError(error.kind(), error.where(), u"%1: %2"_s.arg(name, error.message()));
    }
}

} // namespace mg::planner
