// Loans compared side by side: one to four loan documents, each made by the
// loan model, as a table with a column a loan and a row a figure (the first
// level instalment, the end date, the total interest, the total cost of
// credit, the APR and APRC, the number of instalments); which figure is the
// best in each row; and which of the documents' inputs and terms differ, so
// that a window or the command line can point them out. A loan that cannot
// be made keeps its column, with the reason in words.
#pragma once

#include "base/RegionalSettings.h"
#include "planner/LoanDocument.h"
#include "planner/LoanModel.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mg::results {

// The words of the table: in the user's language for the window, in English
// for the command line's output, which a script reads the same everywhere.
enum class Wording { Translated, English };
// A text of the context "mg::results" (marked with QT_TRANSLATE_NOOP) in the wording.
QString comparisonWord(const char* text, Wording wording);
// A frequency's and a keep rule's names ("monthly", "term") in the wording.
QString frequencyWord(planner::Frequency frequency, Wording wording);
QString keepWord(planner::Keep keep, Wording wording);

enum class ComparisonRow { Instalment, EndDate, TotalInterest, TotalCost, Apr, Aprc, Instalments };
inline constexpr int kComparisonRows = 7;

// The row's title as the table shows it ("Total cost of credit").
QString comparisonRowTitle(ComparisonRow row, Wording wording = Wording::Translated);

struct ComparedLoan {
    QString name;                              // the document's, or "Loan 2"
    planner::LoanDocument document;            // as given
    std::optional<planner::ModelledLoan> loan; // none when it could not be made
    QString failure;                           // why not, in words
};

// An input or term whose value is not the same in every loan: what it is
// ("Rate") and each loan's value as text ("6.5 %").
struct ComparedInput {
    QString input;
    QStringList values;
    // "Rate: 6.5 % vs 7 %", a value once however many loans share it.
    QString text() const;
};

class Comparison {
public:
    static constexpr int kMostLoans = 4;

    // Makes each document's loan; raises the invalid-call failure for none or
    // more than four documents.
    explicit Comparison(const std::vector<planner::LoanDocument>& documents);

    const std::vector<ComparedLoan>& loans() const { return m_loans; }
    int size() const { return static_cast<int>(m_loans.size()); }

    // The figure of a loan in a row: an amount, a date value, a rate in
    // percent or a count; none when the loan failed or has no such figure
    // (an APR its flows do not give).
    std::optional<double> figure(int loan, ComparisonRow row) const;
    // The same as the table shows it, in the user's conventions: amounts with
    // two decimals, the date in the short format, the instalments with their
    // frequency ("360 monthly"); a failed loan's reason in its first row.
    QString cell(int loan, ComparisonRow row,
                 const RegionalSettings& rs = RegionalSettings::current(),
                 Wording wording = Wording::Translated) const;
    // The loans with the best figure of the row (the lowest, the earliest
    // end), ties included; none when fewer than two loans have the figure or
    // all of them share it. The instalment and the count of instalments are
    // only compared between loans of one frequency.
    std::vector<int> best(ComparisonRow row) const;
    bool isBest(int loan, ComparisonRow row) const;

    // The inputs and terms not the same in every loan, in the order the
    // planner lists them: principal, term, rate, start date, frequency,
    // compounding... down to the fees, charges and extra payments.
    std::vector<ComparedInput> differences(const RegionalSettings& rs = RegionalSettings::current(),
                                           Wording wording = Wording::Translated) const;
    // The same for a file: dot decimals, no grouping, ISO dates, English.
    std::vector<ComparedInput> plainDifferences() const;

private:
    std::vector<ComparedLoan> m_loans;
};

// The renderings the command line prints, in English. The text is aligned in
// columns in the user's conventions (best figures marked "*", the
// differences listed below it); the CSV and JSON have dot decimals and ISO
// dates, the same under any settings.
QString comparisonText(const Comparison& comparison);
QString comparisonCsv(const Comparison& comparison);
QJsonObject comparisonJson(const Comparison& comparison);

} // namespace mg::results
