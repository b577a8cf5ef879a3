#include "cli/CompareCommand.h"

#include "base/Failure.h"
#include "planner/LoanFile.h"
#include "report/ComparisonReport.h"
#include "results/Comparison.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>

namespace mg::cli {

using namespace Qt::StringLiterals;

std::variant<QByteArray, ScheduleCommand::Stop> compareFiles(const QStringList& paths,
                                                             ScheduleReport::Format format) {
    if (paths.size() < kLeastCompared || paths.size() > kMostCompared)
        return ScheduleCommand::Stop{
            ScheduleCommand::kBadInput,
            QCoreApplication::translate("mg::cli", "--compare takes 2 to 4 loan files, not %1.")
                .arg(paths.size())};
    if (format == ScheduleReport::Format::Xlsx)
        return ScheduleCommand::Stop{
            ScheduleCommand::kBadInput,
            QCoreApplication::translate("mg::cli",
                                        "--compare prints text, csv, json or pdf, not xlsx.")};
    std::vector<planner::LoanDocument> documents;
    for (const QString& path : paths) {
        try {
            planner::LoanDocument document = planner::readLoanFileAt(path);
            if (document.name.trimmed().isEmpty())
                document.name = QFileInfo(path).completeBaseName();
            documents.push_back(std::move(document));
        } catch (const planner::LoanFileError& failure) {
            return ScheduleCommand::Stop{ScheduleCommand::kBadInput, failure.message()};
        }
    }
    const results::Comparison comparison(documents);
    switch (format) {
    case ScheduleReport::Format::Csv:
        return results::comparisonCsv(comparison).toUtf8();
    case ScheduleReport::Format::Json:
        return QJsonDocument(results::comparisonJson(comparison)).toJson(QJsonDocument::Indented);
    case ScheduleReport::Format::Pdf:
        try {
            return report::comparisonPdf(report::comparisonReport(comparison));
        } catch (const Failure& failure) {
            return ScheduleCommand::Stop{ScheduleCommand::kCalculationFailed,
                                         failure.description()};
        }
    default:
        return results::comparisonText(comparison).toUtf8();
    }
}

} // namespace mg::cli
