// Checking a quote: a loan read as dated cash flows (--flows FILE, or "-"
// for standard input) and its APR and APRC, with the unit period that
// --frequency names or, without it, the flows' commonest interval. Text gives
// "APR:" and "APRC:" lines, CSV a header and one line, JSON
// {"cost": {"apr": ..., "aprc": ...}}; there is no PDF of a quote.
#pragma once

#include "cli/ScheduleCommand.h"

#include <QIODevice>
#include <QString>
#include <optional>
#include <variant>

namespace mg::cli {

class FlowsCommand {
public:
    // source: the file's name as given ("-" for standard input).
    explicit FlowsCommand(QString source, std::optional<QString> frequency = std::nullopt);

    std::variant<QByteArray, ScheduleCommand::Stop> run(QIODevice& input,
                                                        ScheduleReport::Format format) const;

private:
    QString m_source;
    std::optional<QString> m_frequency;
};

} // namespace mg::cli
