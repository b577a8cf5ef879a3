#include "base/DateFormatTokens.h"

namespace mg::format {
namespace {

bool isFieldLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' ||
           c == u's' || c == u'z' || c == u't';
}

void appendLiteral(QList<FormatToken>& tokens, const QString& text) {
    if (text.isEmpty())
        return;
    if (!tokens.isEmpty() && tokens.last().field.isNull())
        tokens.last().text += text;
    else
        tokens.append({QChar(), 0, text});
}

// Newer locale data puts no-break spaces into formats (before AM/PM, for
// instance); the program's texts end up in labels, the clipboard and 8-bit
// text files, where a plain space is what the user expects.
void plainSpaces(QList<FormatToken>& tokens) {
    for (FormatToken& t : tokens) {
        if (!t.field.isNull())
            continue;
        for (QChar& c : t.text)
            if (isNoBreakSpace(c))
                c = u' ';
    }
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

QList<FormatToken> tokenize(QStringView format) {
    QList<FormatToken> tokens;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted literal text; a doubled quote stands for the quote itself.
            QString text;
            qsizetype j = i + 1;
            if (j < n && format[j] == u'\'') {
                appendLiteral(tokens, QStringLiteral("'"));
                i = j + 1;
                continue;
            }
            while (j < n) {
                if (format[j] == u'\'') {
                    if (j + 1 < n && format[j + 1] == u'\'') {
                        text += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += format[j++];
            }
            appendLiteral(tokens, text);
            i = j + 1;
        } else if (isFieldLetter(c)) {
            qsizetype j = i;
            while (j < n && format[j] == c)
                ++j;
            tokens.append({c, j - i, format.mid(i, j - i).toString()});
            i = j;
        } else if (c == u'a' || c == u'A') {
            const qsizetype len = (i + 1 < n && format[i + 1].toLower() == u'p') ? 2 : 1;
            tokens.append({u'a', len, format.mid(i, len).toString()});
            i += len;
        } else {
            appendLiteral(tokens, QString(c));
            ++i;
        }
    }
    return tokens;
}

QString serialize(const QList<FormatToken>& tokens) {
    QString format;
    for (const FormatToken& t : tokens) {
        if (!t.field.isNull()) {
            format += t.text;
            continue;
        }
        bool needsQuotes = false;
        for (QChar c : t.text)
            needsQuotes = needsQuotes || c == u'\'' || (c.isLetter() && c.unicode() < 128);
        if (!needsQuotes) {
            format += t.text;
            continue;
        }
        QString quoted = t.text;
        quoted.replace(u'\'', QStringLiteral("''"));
        format += u'\'' + quoted + u'\'';
    }
    return format;
}

bool isNoBreakSpace(QChar c) {
    return c == QChar(0x00A0) || c == QChar(0x202F);
}

QString fourDigitYear(const QString& format) {
    QList<FormatToken> tokens = tokenize(format);
    for (FormatToken& t : tokens) {
        if (t.field == u'y') {
            t.count = 4;
            t.text = QStringLiteral("yyyy");
        }
    }
    plainSpaces(tokens);
    return serialize(tokens);
}

QString withoutTimeZone(const QString& format) {
    QList<FormatToken> tokens = tokenize(format);
    for (qsizetype i = 0; i < tokens.size();) {
        if (tokens[i].field != u't') {
            ++i;
            continue;
        }
        // The zone goes together with the white space that parts it from the rest.
        if (i > 0 && tokens[i - 1].field.isNull() && isBlank(tokens[i - 1].text)) {
            tokens.remove(i - 1, 2);
            --i;
        } else if (i + 1 < tokens.size() && tokens[i + 1].field.isNull() &&
                   isBlank(tokens[i + 1].text)) {
            tokens.remove(i, 2);
        } else {
            tokens.remove(i);
        }
    }
    if (!tokens.isEmpty() && tokens.last().field.isNull()) {
        QString& text = tokens.last().text;
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text.isEmpty())
            tokens.removeLast();
    }
    plainSpaces(tokens);
    return serialize(tokens);
}

} // namespace mg::format
