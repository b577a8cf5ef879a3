// Qt date and time format strings taken apart into fields and literal text,
// so that the regional settings can adjust them (a four-digit year, no time
// zone) and the date reader can follow them.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace mg::format {

struct FormatToken {
    // 'd', 'M', 'y', 'h', 'H', 'm', 's', 'z', 't', or 'a' for any AM/PM spelling;
    // null for literal text.
    QChar field;
    qsizetype count = 0;
    QString text; // the spelling in the format, or the literal text
};

QList<FormatToken> tokenize(QStringView format);
QString serialize(const QList<FormatToken>& tokens);

// U+00A0 and U+202F, which newer locale data puts into formats.
bool isNoBreakSpace(QChar c);

// The format with every year field four digits wide and plain spaces.
QString fourDigitYear(const QString& format);
// The format without its time zone field (and the blank that parts it off),
// with plain spaces.
QString withoutTimeZone(const QString& format);

} // namespace mg::format
