// A reading position in a typed text, shared by the readers of numbers and
// of dates.
#pragma once

#include <QString>
#include <QStringView>

namespace mg::detail {

class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : QChar();
    }
    qsizetype position() const { return m_pos; }
    void reset(qsizetype pos) { m_pos = pos; }
    void advance(qsizetype n = 1) { m_pos += n; }

    bool take(QChar c) {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    bool take(QStringView s, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
        if (s.isEmpty() || !m_text.mid(m_pos).startsWith(s, cs))
            return false;
        m_pos += s.size();
        return true;
    }
    void skipSpace() {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    // Up to maxDigits ASCII digits; -1 when there is none.
    int number(int maxDigits, int* digits = nullptr) {
        int value = 0;
        int count = 0;
        while (count < maxDigits && isAsciiDigit(peek())) {
            value = value * 10 + (peek().unicode() - u'0');
            ++m_pos;
            ++count;
        }
        if (digits)
            *digits = count;
        return count == 0 ? -1 : value;
    }

    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

inline QStringView trimmedView(const QString& text) {
    return QStringView(text).trimmed();
}

} // namespace mg::detail
