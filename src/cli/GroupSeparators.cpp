#include "cli/GroupSeparators.h"

#include <QCoreApplication>
#include <QStringList>

namespace mg::cli {

std::optional<QString> misplacedGroupSeparator(const QString& text, const RegionalSettings& rs) {
    const QChar group = rs.groupSeparator();
    const QChar decimal = rs.decimalSeparator();
    // Hexadecimal and octal numbers have no separators; an exponent's
    // digits are no groups.
    if (group.isNull() || !text.contains(group) || text.contains(u'&'))
        return std::nullopt;
    QString mantissa;
    for (const QChar c : text) {
        if (c == u'e' || c == u'E')
            break;
        if (c.isDigit() || c == group || c == decimal)
            mantissa += c;
    }
    const qsizetype point = mantissa.indexOf(decimal);
    const QStringList groups = (point < 0 ? mantissa : mantissa.left(point)).split(group);
    bool misplaced = point >= 0 && mantissa.indexOf(group, point) >= 0;
    for (qsizetype i = 0; i < groups.size() && !misplaced; ++i)
        misplaced = i == 0 ? groups[i].isEmpty() || groups[i].size() > 3 : groups[i].size() != 3;
    if (!misplaced)
        return std::nullopt;
    const QString example = rs.locale().toString(1234.56, 'f', 2);
    return QCoreApplication::translate(
               "mg::cli",
               "'%1' is not a number here: its group separator '%2' is misplaced for the "
               "regional settings %3, which write numbers as %4. Write it that way, or run "
               "with LC_NUMERIC=C to write 1234.56.")
        .arg(text, QString(group), rs.locale().name(), example);
}

} // namespace mg::cli
