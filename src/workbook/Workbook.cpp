#include "workbook/Workbook.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "report/ReportData.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <algorithm>
#include <type_traits>
#include <vector>
#include <xlsxwriter.h>

namespace mg::workbook {
namespace {

using namespace Qt::StringLiterals;
using results::ListCell;

constexpr qint32 kWorkbookFailure = 31003;
// The first day a spreadsheet's 1900 date system shows as itself: 1 March 1900.
constexpr double kFirstSheetDate = 61.0;
constexpr double kPadding = 2.0;

Failure workbookFailure(const QString& reason) {
    return {
        kWorkbookFailure, failures::runtimeSource(),
        QCoreApplication::translate("mg::workbook", "The spreadsheet file could not be made (%1).")
            .arg(reason)};
}

// libxlsxwriter is loaded with the first workbook, not with the program: the
// library and the libcrypto it brings are some 5 % of the instructions run
// before the main window's first frame, for a file few runs make.
struct XlsxWriter {
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_chart) workbook_add_chart = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
    decltype(&::worksheet_insert_chart) worksheet_insert_chart = nullptr;
    decltype(&::chart_add_series) chart_add_series = nullptr;
    decltype(&::chart_series_set_categories) chart_series_set_categories = nullptr;
    decltype(&::chart_series_set_values) chart_series_set_values = nullptr;
    decltype(&::chart_series_set_name) chart_series_set_name = nullptr;
    decltype(&::chart_title_set_name) chart_title_set_name = nullptr;
    decltype(&::chart_axis_set_name) chart_axis_set_name = nullptr;
    decltype(&::chart_legend_set_position) chart_legend_set_position = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;

    bool load(QLibrary& library) {
        bool all = library.load();
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            all = all && function;
        };
        resolve(workbook_new_opt, "workbook_new_opt");
        resolve(workbook_close, "workbook_close");
        resolve(workbook_add_format, "workbook_add_format");
        resolve(workbook_add_worksheet, "workbook_add_worksheet");
        resolve(workbook_add_chart, "workbook_add_chart");
        resolve(format_set_bold, "format_set_bold");
        resolve(format_set_num_format, "format_set_num_format");
        resolve(worksheet_write_number, "worksheet_write_number");
        resolve(worksheet_write_string, "worksheet_write_string");
        resolve(worksheet_set_column, "worksheet_set_column");
        resolve(worksheet_freeze_panes, "worksheet_freeze_panes");
        resolve(worksheet_insert_chart, "worksheet_insert_chart");
        resolve(chart_add_series, "chart_add_series");
        resolve(chart_series_set_categories, "chart_series_set_categories");
        resolve(chart_series_set_values, "chart_series_set_values");
        resolve(chart_series_set_name, "chart_series_set_name");
        resolve(chart_title_set_name, "chart_title_set_name");
        resolve(chart_axis_set_name, "chart_axis_set_name");
        resolve(chart_legend_set_position, "chart_legend_set_position");
        resolve(lxw_strerror, "lxw_strerror");
        return all;
    }
};

const XlsxWriter& xlsx() {
    static QLibrary library(QStringLiteral("xlsxwriter"), MG_XLSXWRITER_SOVERSION);
    static XlsxWriter functions;
    static const bool loaded = functions.load(library);
    if (!loaded)
        throw workbookFailure(library.errorString());
    return functions;
}

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw workbookFailure(QString::fromUtf8(xlsx().lxw_strerror(error)));
}

// The formats the sheets share.
struct Formats {
    lxw_format* bold;
    lxw_format* integer;
    lxw_format* amount;
    lxw_format* date;
    lxw_format* boldAmount;
};

// The library keeps the pointers to the texts it is given until the file is
// closed: the workbook keeps them here.
class Texts {
public:
    const char* operator()(const QString& text) {
        m_kept.push_back(text.toUtf8());
        return m_kept.back().constData();
    }

private:
    std::vector<QByteArray> m_kept;
};

class Writer {
public:
    explicit Writer(Formats formats) : m_formats(formats) {}

    // Writes a cell and widens its column to hold its text.
    void write(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const ListCell& cell,
               bool totals = false) {
        switch (cell.kind()) {
        case ListCell::Kind::Number: {
            const bool whole = column == 0 && !totals;
            check(xlsx().worksheet_write_number(sheet, row, column, cell.value(),
                                                whole    ? m_formats.integer
                                                : totals ? m_formats.boldAmount
                                                         : m_formats.amount));
            widen(column,
                  whole ? QString::number(cell.value(), 'f', 0) : report::amountText(cell.value()));
            return;
        }
        case ListCell::Kind::Date:
            if (cell.value() >= kFirstSheetDate) {
                check(xlsx().worksheet_write_number(sheet, row, column, cell.value(),
                                                    m_formats.date));
                widen(column, cell.text());
                return;
            }
            break; // before the sheet's first day: as text
        case ListCell::Kind::Text:
            break;
        }
        const QString text = cell.text();
        if (!text.isEmpty())
            check(xlsx().worksheet_write_string(sheet, row, column, m_texts(text),
                                                totals ? m_formats.bold : nullptr));
        widen(column, text);
    }

    void title(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text) {
        check(xlsx().worksheet_write_string(sheet, row, column, m_texts(text), m_formats.bold));
        widen(column, text);
    }

    // Sets each column as wide as its widest text, and starts the next sheet.
    void fitColumns(lxw_worksheet* sheet) {
        for (std::size_t column = 0; column < m_widths.size(); ++column)
            check(xlsx().worksheet_set_column(sheet, static_cast<lxw_col_t>(column),
                                              static_cast<lxw_col_t>(column),
                                              m_widths[column] + kPadding, nullptr));
        m_widths.clear();
    }

    const char* text(const QString& text) { return m_texts(text); }

private:
    void widen(lxw_col_t column, const QString& text) {
        if (m_widths.size() <= column)
            m_widths.resize(column + 1, 0.0);
        m_widths[column] = std::max(m_widths[column], static_cast<double>(text.size()));
    }

    Formats m_formats;
    Texts m_texts;
    std::vector<double> m_widths;
};

// A sheet name as spreadsheets take it: at most 31 characters, none of []:*?/\.
QString sheetName(QString name) {
    for (QChar& c : name)
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'_';
    return name.left(31);
}

} // namespace

QString dateNumberFormat(const QString& shortDateFormat) {
    QString format;
    bool quoted = false;
    for (qsizetype i = 0; i < shortDateFormat.size(); ++i) {
        const QChar c = shortDateFormat[i];
        if (c == u'\'') {
            // '' is a quote itself, inside or outside a quoted text.
            if (i + 1 < shortDateFormat.size() && shortDateFormat[i + 1] == u'\'') {
                format += u"\\'"_s;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && (c == u'd' || c == u'M' || c == u'y')) {
            format += c.toLower();
        } else {
            format += u'\\';
            format += c;
        }
    }
    return format;
}

QByteArray xlsxFile(const WorkbookData& data, const results::ListViewData& grid) {
    // The library writes a file: one in a folder of this call's own, read back.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw workbookFailure(folder.errorString());
    const QByteArray path = QFile::encodeName(folder.filePath(u"workbook.xlsx"_s));
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    lxw_workbook* book = xlsx().workbook_new_opt(path.constData(), &options);
    if (!book)
        throw workbookFailure(QCoreApplication::translate("mg::workbook", "out of memory"));
    // The workbook is freed by its closing, also on a failure on the way.
    struct Closer {
        lxw_workbook* book;
        bool closed = false;
        ~Closer() {
            if (!closed)
                xlsx().workbook_close(book);
        }
    } closer{book};

    Formats formats{};
    formats.bold = xlsx().workbook_add_format(book);
    xlsx().format_set_bold(formats.bold);
    formats.integer = xlsx().workbook_add_format(book);
    xlsx().format_set_num_format(formats.integer, "0");
    formats.amount = xlsx().workbook_add_format(book);
    xlsx().format_set_num_format(formats.amount, "#,##0.00");
    formats.boldAmount = xlsx().workbook_add_format(book);
    xlsx().format_set_num_format(formats.boldAmount, "#,##0.00");
    xlsx().format_set_bold(formats.boldAmount);
    formats.date = xlsx().workbook_add_format(book);
    const QByteArray dateFormat =
        dateNumberFormat(RegionalSettings::current().shortDateFormat()).toUtf8();
    xlsx().format_set_num_format(formats.date, dateFormat.constData());
    Writer writer(formats);

    // The table: the titles over a frozen row, then the checked rows.
    const QString tableName = sheetName(data.tableSheet);
    lxw_worksheet* table = xlsx().workbook_add_worksheet(book, writer.text(tableName));
    if (!table)
        throw workbookFailure(
            QCoreApplication::translate("mg::workbook", "no sheet %1").arg(tableName));
    const int columns = grid.columnHeaderCount();
    int balanceColumn = -1;
    for (int column = 1; column <= columns; ++column) {
        const QString title = grid.columnHeaderText(column);
        writer.title(table, 0, static_cast<lxw_col_t>(column - 1), title);
        if (title == u"Closing Bal.")
            balanceColumn = column - 1;
    }
    xlsx().worksheet_freeze_panes(table, 1, 0);
    lxw_row_t row = 0;
    lxw_row_t lastInstalment = 0;
    for (int item = 1; item <= grid.itemCount(); ++item) {
        if (!grid.isChecked(item))
            continue;
        ++row;
        // Instalment rows carry their number; the totals row has none.
        const bool totals = grid.cell(item, 1).kind() != ListCell::Kind::Number;
        if (!totals)
            lastInstalment = row;
        for (int column = 1; column <= columns; ++column)
            writer.write(table, row, static_cast<lxw_col_t>(column - 1), grid.cell(item, column),
                         totals);
    }
    writer.fitColumns(table);

    // The summary: a label and its value, or the schedule's and the plan's.
    lxw_worksheet* summary = xlsx().workbook_add_worksheet(
        book, writer.text(sheetName(QCoreApplication::translate("mg::workbook", "Summary"))));
    if (!summary)
        throw workbookFailure(QCoreApplication::translate("mg::workbook", "no summary sheet"));
    lxw_row_t line = 0;
    if (!data.summaryTitles.isEmpty()) {
        for (qsizetype i = 0; i < data.summaryTitles.size(); ++i)
            writer.title(summary, 0, static_cast<lxw_col_t>(i + 1), data.summaryTitles[i]);
        line = 1;
    }
    for (const SummaryLine& entry : data.summary) {
        writer.title(summary, line, 0, entry.label);
        writer.write(summary, line, 1, entry.value);
        if (entry.planValue)
            writer.write(summary, line, 2, *entry.planValue);
        ++line;
    }
    writer.fitColumns(summary);

    // A plan's balance over its instalments, beside the summary.
    if (data.balanceChart && balanceColumn >= 0 && lastInstalment > 0) {
        lxw_chart* chart = xlsx().workbook_add_chart(book, LXW_CHART_LINE);
        if (!chart)
            throw workbookFailure(QCoreApplication::translate("mg::workbook", "no chart"));
        lxw_chart_series* balance = xlsx().chart_add_series(chart, nullptr, nullptr);
        const char* sheet = writer.text(tableName);
        xlsx().chart_series_set_categories(balance, sheet, 1, 0, lastInstalment, 0);
        xlsx().chart_series_set_values(balance, sheet, 1, static_cast<lxw_col_t>(balanceColumn),
                                       lastInstalment, static_cast<lxw_col_t>(balanceColumn));
        const char* name = writer.text(QCoreApplication::translate("mg::workbook", "Balance"));
        xlsx().chart_series_set_name(balance, name);
        xlsx().chart_title_set_name(chart, name);
        xlsx().chart_axis_set_name(
            chart->x_axis, writer.text(QCoreApplication::translate("mg::workbook", "Instalment")));
        xlsx().chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
        check(xlsx().worksheet_insert_chart(summary, line + 1, 0, chart));
    }

    closer.closed = true;
    check(xlsx().workbook_close(book));
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        throw workbookFailure(file.errorString());
    return file.readAll();
}

} // namespace mg::workbook
