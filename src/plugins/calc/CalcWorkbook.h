// One new spreadsheet document and its active sheet, as the objects of one
// workbook share them. Values set on its cells are read as typed (see
// CellInput.h) and kept; they go to the office in blocks (see CellBuffer.h):
//   - once the oldest of them has waited a few tens of milliseconds, checked
//     on each value set;
//   - when the program is idle that long (a timer, so that a sheet fills
//     while a modal dialog or anything else holds the window's events);
//   - before any fit of columns, any read, and the release of the workbook.
// A failure of a hand-over is raised from the call that made it; one made on
// the timer's account is raised from the next call.
//
// Cells and the sheet are reached without a call to the office: only handing
// values over, fitting columns, reading and the sheet's name talk to it.
#pragma once

#include "base/Failure.h"
#include "plugins/calc/CalcSession.h"
#include "plugins/calc/CellBuffer.h"

#include <QElapsedTimer>
#include <QVariant>
#include <atomic>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <map>
#include <memory>
#include <optional>

class QTimer;

namespace mg::calc {

class CalcWorkbook {
public:
    // Opens a new, unsaved spreadsheet document in its own window.
    static std::shared_ptr<CalcWorkbook> open(std::shared_ptr<CalcSession> session);
    // Hands over what is still kept; the document stays with the user.
    ~CalcWorkbook();
    CalcWorkbook(const CalcWorkbook&) = delete;
    CalcWorkbook& operator=(const CalcWorkbook&) = delete;

    const RegionalSettings& settings() const { return m_session->settings(); }

    // Raises when the office or the document is gone, or when a hand-over
    // made while the program was idle failed.
    void check();

    // The sheet's size, zero-based positions below it.
    qint32 rowCount() const { return m_rowCount; }
    qint32 columnCount() const { return m_columnCount; }

    void setValue(qint32 row, qint32 column, const QVariant& value);
    QVariant value(qint32 row, qint32 column);
    // One column, or every column when none is given.
    void autoFit(std::optional<qint32> column);
    QString sheetName();
    void setSheetName(const QString& name);

    // Hands everything kept to the office.
    void handOver();

private:
    explicit CalcWorkbook(std::shared_ptr<CalcSession> session);
    void load();
    void write(const CellBuffer::HandOver& handOver);
    void writeBlock(const CellBuffer::Block& block);
    void applyFormat(CellInput::Format format, const std::vector<CellBuffer::Run>& runs);
    sal_Int32 formatKey(CellInput::Format format);
    [[noreturn]] void rethrow();
    // A call on the sheet that reads or changes what is already there: the
    // values kept for it go over first, and a failure of the office is raised
    // as the automation failure it is reported as.
    template <typename Call> auto onSheet(Call&& call) -> decltype(call()) {
        handOver();
        check();
        try {
            return call();
        } catch (...) {
            rethrow();
        }
    }
    bool closed() const { return *m_closed; }
    void checkAlive() const;
    void handOverWhenIdle();

    std::shared_ptr<CalcSession> m_session;
    css::uno::Reference<css::lang::XComponent> m_document;
    css::uno::Reference<css::beans::XPropertySet> m_documentProperties;
    css::uno::Reference<css::lang::XMultiServiceFactory> m_documentFactory;
    css::uno::Reference<css::table::XCellRange> m_sheet;
    css::uno::Reference<css::container::XNamed> m_sheetNamed;
    css::uno::Reference<css::table::XTableColumns> m_columns;
    css::uno::Reference<css::util::XNumberFormatTypes> m_formatTypes;
    css::uno::Reference<css::lang::XEventListener> m_closeListener;
    std::shared_ptr<std::atomic<bool>> m_closed = std::make_shared<std::atomic<bool>>(false);
    std::map<CellInput::Format, sal_Int32> m_formatKeys;
    sal_Int16 m_sheetIndex = 0;
    qint32 m_rowCount = 0;
    qint32 m_columnCount = 0;
    double m_nullDate = 0.0; // the document's day zero, as an office day serial
    bool m_undoWasEnabled = true;

    CellBuffer m_buffer;
    QElapsedTimer m_keptSince;
    std::unique_ptr<QTimer> m_idle;
    std::optional<Failure> m_idleFailure;
};

} // namespace mg::calc
