// --compare FILE FILE...: two to four loan files compared side by side, each
// loan made by the loan model as the planner window makes it. A loan whose
// terms do not fit keeps its column with the reason; a file that cannot be
// read, or is no loan file, is bad input naming the file.
#pragma once

#include "cli/ScheduleCommand.h"
#include "cli/ScheduleReport.h"

#include <QByteArray>
#include <QStringList>
#include <variant>

namespace mg::cli {

inline constexpr int kLeastCompared = 2;
inline constexpr int kMostCompared = 4;

// The comparison in the format (text, csv, json or a one-page pdf; xlsx is refused),
// or why there is none. A loan without a name in its file is called by the
// file's name without its extension.
std::variant<QByteArray, ScheduleCommand::Stop> compareFiles(const QStringList& paths,
                                                             ScheduleReport::Format format);

} // namespace mg::cli
