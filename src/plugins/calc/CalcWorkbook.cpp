#include "plugins/calc/CalcWorkbook.h"

#include "platform/automation/AutomationFailures.h"
#include "plugins/calc/CalcLog.h"
#include "plugins/calc/UnoSupport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/Date.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <utility>

namespace mg::calc {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

// How long a value set waits at most before it goes to the office while the
// export runs: short enough that the sheet fills while the user watches,
// long enough that a block carries thousands of cells.
constexpr qint64 kHandOverMs = 40;

css::lang::Locale officeLocale(const QLocale& locale) {
    css::lang::Locale l;
    l.Language = toOUString(QLocale::languageToCode(locale.language()));
    l.Country = toOUString(QLocale::territoryToCode(locale.territory()));
    return l;
}

sal_Int16 officeFormatType(CellInput::Format format) {
    switch (format) {
    case CellInput::Format::Date:
        return css::util::NumberFormat::DATE;
    case CellInput::Format::Time:
        return css::util::NumberFormat::TIME;
    case CellInput::Format::DateTime:
        return css::util::NumberFormat::DATETIME;
    case CellInput::Format::Scientific:
        return css::util::NumberFormat::SCIENTIFIC;
    case CellInput::Format::Currency:
        return css::util::NumberFormat::CURRENCY;
    case CellInput::Format::General:
        break;
    }
    return css::util::NumberFormat::NUMBER;
}

// A failure of the office as the automation failure it is reported as.
template <typename Call> std::optional<Failure> failureOf(Call&& call) {
    try {
        call();
        return std::nullopt;
    } catch (const Failure& f) {
        return f;
    }
}

} // namespace

CalcWorkbook::CalcWorkbook(std::shared_ptr<CalcSession> session) : m_session(std::move(session)) {}

std::shared_ptr<CalcWorkbook> CalcWorkbook::open(std::shared_ptr<CalcSession> session) {
    session->checkConnection();
    std::shared_ptr<CalcWorkbook> book(new CalcWorkbook(std::move(session)));
    book->load();
    return book;
}

void CalcWorkbook::load() {
    QElapsedTimer took;
    took.start();
    try {
        // Opened visible: a document loaded hidden and shown later comes up
        // without its menus and toolbars.
        m_document = newSpreadsheet(m_session->desktop());
        const Reference<css::frame::XModel> model(m_document, UNO_QUERY_THROW);
        const Reference<css::frame::XController> controller = model->getCurrentController();
        m_session->addWindow(controller->getFrame());
        m_closeListener = new GoneListener(m_closed);
        m_document->addEventListener(m_closeListener);

        // The active sheet is looked up once: the workbook's cells are this sheet's.
        const Reference<css::sheet::XSpreadsheet> sheet =
            Reference<css::sheet::XSpreadsheetView>(controller, UNO_QUERY_THROW)->getActiveSheet();
        m_sheet.set(sheet, UNO_QUERY_THROW);
        m_sheetNamed.set(sheet, UNO_QUERY_THROW);
        m_sheetIndex = Reference<css::sheet::XCellRangeAddressable>(sheet, UNO_QUERY_THROW)
                           ->getRangeAddress()
                           .Sheet;
        const Reference<css::table::XColumnRowRange> lines(sheet, UNO_QUERY_THROW);
        m_columns = lines->getColumns();
        m_columnCount = m_columns->getCount();
        m_rowCount = lines->getRows()->getCount();

        m_documentFactory.set(m_document, UNO_QUERY_THROW);
        m_documentProperties.set(m_document, UNO_QUERY_THROW);
        css::util::Date nullDate;
        if (m_documentProperties->getPropertyValue(OUString("NullDate")) >>= nullDate)
            m_nullDate = officeDaySerial(nullDate.Year, nullDate.Month, nullDate.Day);
        // What the program writes is one step of nobody's editing: keeping it
        // for undo would cost the office a copy of every block.
        m_documentProperties->getPropertyValue(OUString("IsUndoEnabled")) >>= m_undoWasEnabled;
        m_documentProperties->setPropertyValue(OUString("IsUndoEnabled"), Any(false));
    } catch (...) {
        rethrow();
    }
    qCDebug(lcCalc) << "a new workbook in" << took.elapsed() << "ms";
    if (QCoreApplication::instance()) {
        m_idle = std::make_unique<QTimer>();
        m_idle->setSingleShot(true);
        m_idle->setInterval(static_cast<int>(kHandOverMs));
        m_idle->callOnTimeout([this] { handOverWhenIdle(); });
    }
}

CalcWorkbook::~CalcWorkbook() {
    m_idle.reset();
    try {
        handOver();
    } catch (const Failure& f) {
        qCWarning(lcCalc).noquote() << "values kept for the sheet were lost:" << f.description();
    } catch (...) {
        qCWarning(lcCalc) << "values kept for the sheet were lost";
    }
    try {
        if (!closed() && !m_session->isGone()) {
            if (m_documentProperties.is())
                m_documentProperties->setPropertyValue(OUString("IsUndoEnabled"),
                                                       Any(m_undoWasEnabled));
            if (m_document.is() && m_closeListener.is())
                m_document->removeEventListener(m_closeListener);
        }
    } catch (...) {
        // Gone meanwhile: nothing is left to tidy.
    }
}

void CalcWorkbook::rethrow() {
    try {
        rethrowAsFailure(*m_session, closed());
    } catch (const Failure& f) {
        // Found out before the office said so: every later call fails at once.
        if (f.number() == failures::kObjectDisconnected)
            *m_closed = true;
        throw;
    }
}

void CalcWorkbook::checkAlive() const {
    m_session->checkConnection();
    if (closed())
        throw failures::objectDisconnected(sourceName());
}

void CalcWorkbook::check() {
    checkAlive();
    if (m_idleFailure)
        throw *std::exchange(m_idleFailure, std::nullopt);
}

void CalcWorkbook::setValue(qint32 row, qint32 column, const QVariant& value) {
    check();
    CellInput input;
    switch (value.typeId()) {
    case QMetaType::UnknownType: // Empty
        break;
    case QMetaType::QString:
        input = CellInput::typed(value.toString(), settings());
        break;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        input.kind = CellInput::Kind::Number;
        input.number = value.toDouble();
        break;
    default:
        throw failures::typeMismatch();
    }
    m_buffer.set(row, column, std::move(input));
    if (m_buffer.size() == 1) {
        m_keptSince.start();
        if (m_idle)
            m_idle->start();
    } else if (m_keptSince.elapsed() >= kHandOverMs) {
        handOver();
    }
}

void CalcWorkbook::handOverWhenIdle() {
    if (const auto failure = failureOf([this] { handOver(); }))
        m_idleFailure = failure;
}

void CalcWorkbook::handOver() {
    if (m_idle)
        m_idle->stop();
    if (m_buffer.isEmpty())
        return;
    // Whatever happens, these values have had their turn.
    const std::size_t cells = m_buffer.size();
    const CellBuffer::HandOver blocks = m_buffer.take();
    checkAlive();
    QElapsedTimer took;
    took.start();
    write(blocks);
    qCDebug(lcCalc) << "handed over" << cells << "cells in" << took.elapsed() << "ms";
}

void CalcWorkbook::write(const CellBuffer::HandOver& handOver) {
    // A live office that refuses a block leaves that block's cells empty and
    // takes the rest; its first refusal is raised once everything else is
    // written. A gone office or document ends the hand-over at once.
    std::optional<Failure> refused;
    const auto attempt = [&](auto&& call) {
        const auto failure = failureOf([&] {
            try {
                call();
            } catch (...) {
                rethrow();
            }
        });
        if (failure && failures::isGone(*failure))
            throw *failure;
        if (failure && !refused)
            refused = failure;
    };
    for (const CellBuffer::Block& block : handOver.blocks)
        attempt([&] { writeBlock(block); });
    for (const auto& format : handOver.formats)
        attempt([&] { applyFormat(format.first, format.second); });
    if (refused)
        throw *refused;
}

void CalcWorkbook::writeBlock(const CellBuffer::Block& block) {
    Sequence<Sequence<Any>> rows(block.rows);
    auto cell = block.cells.begin();
    Sequence<Any>* row = rows.getArray();
    for (qint32 r = 0; r < block.rows; ++r, ++row) {
        row->realloc(block.columns);
        Any* value = row->getArray();
        for (qint32 c = 0; c < block.columns; ++c, ++value, ++cell) {
            switch (cell->kind) {
            case CellInput::Kind::Number:
                *value <<= cell->countsDays() ? cell->number - m_nullDate : cell->number;
                break;
            case CellInput::Kind::Text:
                *value <<= toOUString(cell->text);
                break;
            case CellInput::Kind::Empty: // an empty text leaves the cell empty
                *value <<= OUString();
                break;
            }
        }
    }
    const auto range = m_sheet->getCellRangeByPosition(
        block.left, block.top, block.left + block.columns - 1, block.top + block.rows - 1);
    Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->setDataArray(rows);
}

sal_Int32 CalcWorkbook::formatKey(CellInput::Format format) {
    if (const auto found = m_formatKeys.find(format); found != m_formatKeys.end())
        return found->second;
    if (!m_formatTypes.is())
        m_formatTypes.set(Reference<css::util::XNumberFormatsSupplier>(m_document, UNO_QUERY_THROW)
                              ->getNumberFormats(),
                          UNO_QUERY_THROW);
    const css::lang::Locale locale = officeLocale(settings().locale());
    sal_Int32 key = -1;
    if (format == CellInput::Format::Date || format == CellInput::Format::DateTime) {
        // Dates as the grid shows them, in the user's short date form with a
        // four-digit year; the office's own form for a typed date has two.
        QString shown = settings().shortDateFormat();
        if (format == CellInput::Format::DateTime)
            shown += u' ' + settings().timeFormat();
        const OUString code = toOUString(officeFormatCode(shown));
        const Reference<css::util::XNumberFormats> formats(m_formatTypes, UNO_QUERY_THROW);
        key = formats->queryKey(code, locale, false);
        if (key == -1)
            key = formats->addNew(code, locale);
    } else {
        // The format the office gives such a number typed under the user's
        // own conventions, whatever locale the office runs under.
        key = m_formatTypes->getStandardFormat(officeFormatType(format), locale);
    }
    m_formatKeys.emplace(format, key);
    return key;
}

void CalcWorkbook::applyFormat(CellInput::Format format, const std::vector<CellBuffer::Run>& runs) {
    const Any key(formatKey(format));
    if (runs.size() == 1) {
        const CellBuffer::Run& run = runs.front();
        Reference<css::beans::XPropertySet>(
            m_sheet->getCellRangeByPosition(run.column, run.top, run.column, run.bottom),
            UNO_QUERY_THROW)
            ->setPropertyValue(OUString("NumberFormat"), key);
        return;
    }
    // Many runs take one format in one call.
    Sequence<css::table::CellRangeAddress> addresses(static_cast<sal_Int32>(runs.size()));
    auto address = addresses.getArray();
    for (const CellBuffer::Run& run : runs)
        *address++ =
            css::table::CellRangeAddress(m_sheetIndex, run.column, run.top, run.column, run.bottom);
    const Reference<css::sheet::XSheetCellRangeContainer> ranges(
        m_documentFactory->createInstance(OUString("com.sun.star.sheet.SheetCellRanges")),
        UNO_QUERY_THROW);
    ranges->addRangeAddresses(addresses, false);
    Reference<css::beans::XPropertySet>(ranges, UNO_QUERY_THROW)
        ->setPropertyValue(OUString("NumberFormat"), key);
}

QVariant CalcWorkbook::value(qint32 row, qint32 column) {
    return onSheet([&]() -> QVariant {
        const Reference<css::table::XCell> cell = m_sheet->getCellByPosition(column, row);
        if (cell->getType() == css::table::CellContentType_EMPTY)
            return {};
        const Any value =
            Reference<css::sheet::XCellRangeData>(cell, UNO_QUERY_THROW)->getDataArray()[0][0];
        double number = 0.0;
        OUString text;
        if (value >>= number)
            return number;
        if (value >>= text)
            return toQString(text);
        return {};
    });
}

void CalcWorkbook::autoFit(std::optional<qint32> column) {
    onSheet([&] {
        // Each column as wide as its content; the office's own optimal width.
        Reference<css::beans::XPropertySet> target;
        if (column)
            target.set(m_columns->getByIndex(*column), UNO_QUERY_THROW);
        else
            target.set(m_columns, UNO_QUERY_THROW);
        target->setPropertyValue(OUString("OptimalWidth"), Any(true));
    });
}

QString CalcWorkbook::sheetName() {
    return onSheet([&] { return toQString(m_sheetNamed->getName()); });
}

void CalcWorkbook::setSheetName(const QString& name) {
    onSheet([&] { m_sheetNamed->setName(toOUString(name)); });
}

} // namespace mg::calc
