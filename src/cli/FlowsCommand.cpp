#include "cli/FlowsCommand.h"

#include "base/Failure.h"
#include "cli/TermsReport.h"
#include "planner/FlowsReader.h"
#include "planner/LoanCost.h"
#include "planner/TermsError.h"
#include "results/TermsRows.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>
#include <utility>

namespace mg::cli {
namespace {

using namespace Qt::StringLiterals;
using Stop = ScheduleCommand::Stop;

QString full(double value) {
    return QString::number(value, 'g', std::numeric_limits<double>::max_digits10);
}

} // namespace

FlowsCommand::FlowsCommand(QString source, std::optional<QString> frequency)
    : m_source(std::move(source)), m_frequency(std::move(frequency)) {}

std::variant<QByteArray, Stop> FlowsCommand::run(QIODevice& input,
                                                 ScheduleReport::Format format) const {
    if (format == ScheduleReport::Format::Pdf || format == ScheduleReport::Format::Xlsx)
        return Stop{ScheduleCommand::kBadInput,
                    QCoreApplication::translate(
                        "mg::cli", "--flows prints the APR and the APRC as text, csv or json, not "
                                   "as a PDF or a spreadsheet file.")};
    std::optional<planner::Frequency> frequency;
    if (m_frequency) {
        frequency = planner::frequencyNamed(*m_frequency);
        if (!frequency)
            return Stop{ScheduleCommand::kBadInput,
                        QCoreApplication::translate("mg::cli", "--frequency %1: use %2.")
                            .arg(*m_frequency, planner::frequencyNames())};
    }
    try {
        const planner::CashFlowSchedule flows = planner::FlowsReader(m_source).read(input);
        const planner::Cost cost = planner::LoanCost(flows, frequency).cost();
        if (const std::optional<QString> why = TermsReport::costFailure(cost))
            return Stop{ScheduleCommand::kCalculationFailed, *why};
        switch (format) {
        case ScheduleReport::Format::Json: {
            const QJsonObject root{{u"cost"_s, QJsonObject{{u"apr"_s, *cost.apr.percent},
                                                           {u"aprc"_s, *cost.aprc.percent}}}};
            return QJsonDocument(root).toJson(QJsonDocument::Indented);
        }
        case ScheduleReport::Format::Csv:
            return (u"APR,APRC\n"_s + full(*cost.apr.percent) + u',' + full(*cost.aprc.percent) +
                    u'\n')
                .toUtf8();
        default:
            return (u"APR: "_s + results::percentText(*cost.apr.percent) + u"\nAPRC: "_s +
                    results::percentText(*cost.aprc.percent) + u'\n')
                .toUtf8();
        }
    } catch (const planner::TermsError& error) {
        return Stop{ScheduleCommand::kBadInput, error.message()};
    } catch (const Failure& failure) {
        return Stop{ScheduleCommand::kCalculationFailed, failure.description()};
    }
}

} // namespace mg::cli
