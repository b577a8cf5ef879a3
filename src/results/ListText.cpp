#include "results/ListText.h"

#include "base/Failure.h"

#include <limits>

namespace mg::results {
namespace {

qint16 width16(qsizetype length) {
    if (length > std::numeric_limits<qint16>::max())
        throw failures::overflow();
    return static_cast<qint16>(length);
}

void appendPadded(QString& text, const QString& cell, qint16 width) {
    text += cell;
    if (width >= cell.size())
        text += QString(width - cell.size(), QLatin1Char(' '));
    text += QLatin1Char('\t');
}

} // namespace

Failure listChangedFailure() {
    return {
        35601, failures::runtimeSource(),
        QStringLiteral("The results changed while they were being read; nothing was delivered.")};
}

std::vector<qint16> listTextWidths(const ListViewData& list, ListTextLayout layout,
                                   const Yield& yield) {
    const ListReader reader(list, yield);
    std::vector<qint16> widths;
    const int columns = list.columnHeaderCount();
    widths.reserve(static_cast<std::size_t>(columns));
    for (int k = 1; k <= columns; ++k) {
        qint16 w = layout == ListTextLayout::File ? width16(list.columnHeaderText(k).size()) : 0;
        const int items = list.itemCount();
        for (int r = 1; r <= items; ++r) {
            reader.yield();
            const qint16 length = width16(reader.cell(r, k).size());
            if (length > w)
                w = length;
        }
        widths.push_back(w);
    }
    return widths;
}

std::optional<QString> listText(const ListViewData& list, ListTextLayout layout,
                                const Yield& yield) {
    const bool file = layout == ListTextLayout::File;
    if (!file && list.itemCount() <= 0)
        return std::nullopt;

    const ListReader reader(list, yield);
    const std::vector<qint16> widths = listTextWidths(list, layout, yield);
    const auto widthOf = [&](int k) {
        return k <= static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(k - 1)]
                                                    : qint16{0};
    };
    const QString lineEnd = QStringLiteral("\r\n");

    QString text;
    if (file) {
        const int columns = list.columnHeaderCount();
        for (int k = 1; k <= columns; ++k) {
            reader.yield();
            appendPadded(text, list.columnHeaderText(k), widthOf(k));
        }
        text += lineEnd;
    }

    const int items = list.itemCount();
    for (int r = 1; r <= items; ++r) {
        reader.yield();
        if (!list.isChecked(r))
            continue;
        const int columns = list.columnHeaderCount();
        for (int k = 1; k <= columns; ++k) {
            reader.yield();
            appendPadded(text, reader.cell(r, k), widthOf(k));
        }
        if (!file) {
            text.chop(1); // the tab after the last cell
            qsizetype end = text.size();
            while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
                --end;
            text.truncate(end);
        }
        text += lineEnd;
    }
    return text;
}

} // namespace mg::results
