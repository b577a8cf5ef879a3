#include "planner_window/FieldReading.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "engine/clsSchedule.h"
#include "input_rules/LoanInputRules.h"

#include <QCoreApplication>
#include <limits>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;
using planner::Unknown;

PlannerField fieldOf(input_rules::LoanInput input) {
    switch (input) {
    case input_rules::LoanInput::Principal:
        return PlannerField::Principal;
    case input_rules::LoanInput::Months:
        return PlannerField::Months;
    case input_rules::LoanInput::Rate:
        break;
    }
    return PlannerField::Rate;
}

bool isWholeNumber(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A whole number written in digits; beyond int it reads as the largest int.
int wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : std::numeric_limits<int>::max();
}

// The cell of the row that its first problem lies in, taking the checks in
// the order the planner makes them.
ExtraColumn columnOf(const ExtraRow& row, const planner::LoanTerms* terms) {
    const bool lastGiven = !row.last.trimmed().isEmpty();
    if (!isWholeNumber(row.first))
        return ExtraColumn::First;
    if (lastGiven && !isWholeNumber(row.last))
        return ExtraColumn::Last;
    if (!isNumeric(row.amount))
        return ExtraColumn::Amount;
    try {
        if (!(engine::roundToCents(textToNumber(row.amount)) > 0.0))
            return ExtraColumn::Amount;
    } catch (const Failure&) {
        return ExtraColumn::Amount;
    }
    const int first = wholeNumber(row.first);
    const int last = lastGiven ? wholeNumber(row.last) : first;
    if (first < 1)
        return ExtraColumn::First;
    if (first > last)
        return ExtraColumn::Last;
    if (terms && first > terms->months)
        return ExtraColumn::First;
    if (terms && last > terms->months)
        return ExtraColumn::Last;
    return ExtraColumn::Amount;
}

struct Reader {
    const PlannerTexts& texts;
    LoanReading& reading;

    bool hasProblem(PlannerField field) const {
        for (const FieldProblem& p : reading.problems)
            if (p.field == field)
                return true;
        return false;
    }
    void problem(PlannerField field, const QString& message) {
        if (!hasProblem(field))
            reading.problems.append({field, message});
    }
    bool solving(PlannerField field) const {
        const std::optional<Unknown> unknown = unknownOf(texts.solveFor);
        return unknown && ((*unknown == Unknown::Principal && field == PlannerField::Principal) ||
                           (*unknown == Unknown::Months && field == PlannerField::Months) ||
                           (*unknown == Unknown::Rate && field == PlannerField::Rate));
    }

    // The main window's six tests, each field getting the first it fails.
    void inputTests() {
        for (const input_rules::InputTest& test : input_rules::kInputTests) {
            const PlannerField field = fieldOf(test.input);
            const QString& text = field == PlannerField::Principal ? texts.principal
                                  : field == PlannerField::Months  ? texts.months
                                                                   : texts.rate;
            if (!solving(field) && test.fails(text))
                problem(field, QCoreApplication::translate("mg::input_rules", test.message));
        }
        if (texts.solveFor == SolveFor::None)
            return;
        if (input_rules::isBlankInput(texts.instalment))
            problem(PlannerField::Instalment,
                    QCoreApplication::translate("mg::planner_window",
                                                "You forgot to input the instalment."));
        else if (input_rules::isNotNumericInput(texts.instalment))
            problem(PlannerField::Instalment,
                    QCoreApplication::translate("mg::planner_window",
                                                "Instalment must be numeric entry."));
    }

    // The conversions the Calculate command makes, and the ranges in which a
    // plan means something.
    std::optional<double> amount(PlannerField field, const QString& text, const QString& name,
                                 bool zero = false) {
        if (solving(field) || hasProblem(field))
            return std::nullopt;
        try {
            const double value = textToNumber(text);
            if (value > 0.0 || (zero && value == 0.0))
                return value;
            problem(field,
                    QCoreApplication::translate("mg::planner_window", "%1 must be more than 0.")
                        .arg(name));
        } catch (const Failure&) {
            problem(
                field,
                QCoreApplication::translate("mg::planner_window", "%1 is too large.").arg(name));
        }
        return std::nullopt;
    }
    std::optional<qint16> months() {
        if (solving(PlannerField::Months) || hasProblem(PlannerField::Months))
            return std::nullopt;
        try {
            const qint16 value = textToInteger16(texts.months);
            if (value >= 1)
                return value;
        } catch (const Failure&) {
        }
        problem(
            PlannerField::Months,
            QCoreApplication::translate("mg::planner_window", "Tenure months must be from 1 to %1.")
                .arg(std::numeric_limits<qint16>::max()));
        return std::nullopt;
    }
};

} // namespace

QString solveForName(SolveFor solveFor) {
    if (const std::optional<Unknown> unknown = unknownOf(solveFor))
        return planner::unknownName(*unknown);
    return u"none"_s;
}

std::optional<SolveFor> solveForNamed(const QString& name) {
    for (const SolveFor s : {SolveFor::None, SolveFor::Months, SolveFor::Principal, SolveFor::Rate})
        if (solveForName(s) == name)
            return s;
    return std::nullopt;
}

std::optional<planner::Unknown> unknownOf(SolveFor solveFor) {
    switch (solveFor) {
    case SolveFor::Months:
        return Unknown::Months;
    case SolveFor::Principal:
        return Unknown::Principal;
    case SolveFor::Rate:
        return Unknown::Rate;
    case SolveFor::None:
        break;
    }
    return std::nullopt;
}

LoanReading readLoan(const PlannerTexts& texts, LoanReadingRules rules) {
    LoanReading reading;
    Reader read{texts, reading};
    read.inputTests();
    const std::optional<double> principal =
        read.amount(PlannerField::Principal, texts.principal,
                    QCoreApplication::translate("mg::planner_window", "Principal amount"));
    const std::optional<qint16> months = read.months();
    const std::optional<double> rate = read.amount(
        PlannerField::Rate, texts.rate,
        QCoreApplication::translate("mg::planner_window", "Interest rate"), rules.zeroRate);
    std::optional<double> instalment;
    if (texts.solveFor != SolveFor::None)
        instalment = read.amount(PlannerField::Instalment, texts.instalment,
                                 QCoreApplication::translate("mg::planner_window", "Instalment"));
    if (!reading.problems.isEmpty())
        return reading;
    reading.instalment = instalment;

    planner::LoanTerms terms;
    terms.principal = principal.value_or(0.0);
    terms.months = months.value_or(0);
    terms.rate = rate.value_or(0.0);
    terms.startDate = texts.startDate;
    const std::optional<Unknown> unknown = rules.solve ? unknownOf(texts.solveFor) : std::nullopt;
    if (unknown) {
        const planner::Solution solution =
            planner::solve(*unknown, terms.principal, terms.months, terms.rate, *instalment);
        if (!solution.value) {
            read.problem(PlannerField::Instalment, solution.failure);
            return reading;
        }
        const planner::Solved solved{*unknown, *solution.value};
        terms = planner::withSolved(terms, solved);
        if (!(terms.principal > 0.0)) {
            read.problem(
                PlannerField::Instalment,
                QCoreApplication::translate(
                    "mg::planner_window", "An instalment of %1 repays no principal over %2 months.")
                    .arg(numberToText(*instalment), QString::number(terms.months)));
            return reading;
        }
        reading.solved = solved;
    }
    reading.terms = terms;
    return reading;
}

bool ExtraRow::isBlank() const {
    return amount.trimmed().isEmpty() && first.trimmed().isEmpty() && last.trimmed().isEmpty();
}

QString ExtraRow::written() const {
    const QString k = first.trimmed();
    const QString l = last.trimmed();
    QString text = amount + u'@' + k;
    if (!l.isEmpty() && l != k)
        text += u'-' + l;
    return text;
}

ExtrasReading readExtras(const QList<ExtraRow>& rows, const planner::LoanTerms* terms) {
    ExtrasReading reading;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ExtraRow& row = rows[i];
        if (row.isBlank())
            continue;
        const auto problem = [&](const QString& message) {
            reading.problems.append({static_cast<int>(i), columnOf(row, terms), message});
        };
        auto read = planner::readExtraPayment(row.written());
        if (const auto* bad = std::get_if<planner::ExtraProblem>(&read)) {
            problem(bad->message);
            continue;
        }
        const planner::ExtraPayment& extra = std::get<planner::ExtraPayment>(read);
        if (terms) {
            if (const std::optional<planner::ExtraProblem> bad =
                    planner::extraProblem(extra, *terms)) {
                problem(bad->message);
                continue;
            }
        }
        reading.extras.push_back(extra);
    }
    return reading;
}

} // namespace mg::planner_window
