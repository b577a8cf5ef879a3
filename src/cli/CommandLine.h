// The command line of marrowgate-schedule in one place: its options, its
// help text (the one source that --help prints and that manual pages can be
// checked against), and the reading of arguments, in which anything that
// reads as a number under the user's regional settings is a value, never an
// option ("-1.5", "-100000", "(500)").
#pragma once

#include "base/RegionalSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace mg::cli {

struct OptionEntry {
    const char* name;
    const char* valueName; // null for a switch
    const char* description;
    const char* defaultValue; // null for none
};

// The program's own options, in the order the help lists them.
const QList<OptionEntry>& programOptions();

// The text above the options in --help: what the program does, how values
// are read, the formats, examples and exit statuses.
QString helpDescription();

// The positional arguments with their help.
struct PositionalEntry {
    const char* name;
    const char* description;
};
const QList<PositionalEntry>& positionalArguments();

// Sets the parser up with the description, the help and version options, the
// program's options and its positional arguments.
void setUpParser(QCommandLineParser& parser);

// The arguments (the program's name first) rearranged for the parser: the
// options and their values first, then "--", then every value in its order.
// A value is an argument that does not start with "-", one that reads as a
// number, or anything after a "--" of the user's.
QStringList withValuesLast(const QStringList& arguments,
                           const RegionalSettings& rs = RegionalSettings::current());

// The value the last --NAME VALUE or --NAME=VALUE among rearranged arguments
// gives, or the empty text; for decisions made before the parser can run.
QString optionValue(const QStringList& rearranged, const QString& name);

} // namespace mg::cli
