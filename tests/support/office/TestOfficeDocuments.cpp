// What the test does to the office's documents besides reading them back:
// typing into a new one, closing and protecting the program's.
#include "support/office/TestOffice.h"
#include "support/office/TestOfficeConnection.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/util/XProtectable.hpp>

namespace mgtest {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using mg::calc::firstSheet;
using mg::calc::toOUString;
using mg::calc::toQString;
using rtl::OUString;

std::optional<QList<TestOffice::Cell>> TestOffice::typeIn(const QStringList& texts) {
    if (!m_connection) {
        m_error = QStringLiteral("not connected");
        return std::nullopt;
    }
    try {
        const Reference<css::sheet::XSpreadsheetDocument> doc(
            mg::calc::newSpreadsheet(m_connection->desktop), UNO_QUERY_THROW);
        const Reference<css::sheet::XSpreadsheet> sheet = firstSheet(doc);
        QList<Cell> cells;
        for (int row = 0; row < texts.size(); ++row) {
            const Reference<css::table::XCell> cell = sheet->getCellByPosition(0, row);
            Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW)
                ->setPropertyValue(OUString("FormulaLocal"), css::uno::Any(toOUString(texts[row])));
            cells << readCell(cell);
        }
        mg::calc::closeUnsaved(doc);
        return cells;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return std::nullopt;
    }
}

bool TestOffice::closeSpreadsheets() {
    if (!m_connection) {
        m_error = QStringLiteral("not connected");
        return false;
    }
    try {
        for (const auto& doc : spreadsheetDocuments(m_connection->desktop))
            mg::calc::closeUnsaved(doc);
        return true;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return false;
    }
}

bool TestOffice::protectSheets(bool protect) {
    if (!m_connection) {
        m_error = QStringLiteral("not connected");
        return false;
    }
    try {
        for (const auto& doc : spreadsheetDocuments(m_connection->desktop)) {
            const Reference<css::util::XProtectable> sheet(firstSheet(doc), UNO_QUERY_THROW);
            if (protect)
                sheet->protect(OUString());
            else
                sheet->unprotect(OUString());
        }
        return true;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return false;
    }
}

} // namespace mgtest
