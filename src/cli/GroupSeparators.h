// A number whose group separators are misplaced for the user's conventions
// ("100000.50" under German ones, where the dot groups thousands) is read by
// the window as the digits it holds, 10000050. On the command line such a
// number is refused instead, with a message that names it and says how to
// write it (LC_NUMERIC=C for dot decimals).
#pragma once

#include "base/RegionalSettings.h"

#include <QString>
#include <optional>

namespace mg::cli {

// The refusal's message when the text's group separators are misplaced: one
// in the fraction, or groups of other than three digits after the first.
std::optional<QString>
misplacedGroupSeparator(const QString& text,
                        const RegionalSettings& rs = RegionalSettings::current());

} // namespace mg::cli
