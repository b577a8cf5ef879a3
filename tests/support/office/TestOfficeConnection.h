// The test's own connection to its office, and what the units of TestOffice
// share in reading the office's documents.
#pragma once

#include "support/office/TestOffice.h"
#include "support/office/UnoPipeClient.h"

#include <QList>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>

namespace mgtest {

struct TestOffice::Connection : mg::calc::PipeConnection {};

// Every open spreadsheet document, in the desktop's order.
inline QList<css::uno::Reference<css::sheet::XSpreadsheetDocument>>
spreadsheetDocuments(const css::uno::Reference<css::frame::XDesktop2>& desktop) {
    QList<css::uno::Reference<css::sheet::XSpreadsheetDocument>> documents;
    const auto all = desktop->getComponents()->createEnumeration();
    while (all->hasMoreElements()) {
        const css::uno::Reference<css::sheet::XSpreadsheetDocument> doc(all->nextElement(),
                                                                        css::uno::UNO_QUERY);
        if (doc.is())
            documents << doc;
    }
    return documents;
}

// A cell as spreadsheets() and typeIn() report it.
inline TestOffice::Cell readCell(const css::uno::Reference<css::table::XCell>& cell) {
    using Kind = TestOffice::Cell::Kind;
    TestOffice::Cell read;
    switch (cell->getType()) {
    case css::table::CellContentType_VALUE:
        read.kind = Kind::Value;
        break;
    case css::table::CellContentType_TEXT:
        read.kind = Kind::Text;
        break;
    case css::table::CellContentType_FORMULA:
        read.kind = Kind::Formula;
        break;
    default:
        read.kind = Kind::Empty;
        break;
    }
    read.value = cell->getValue();
    read.text = mg::calc::toQString(
        css::uno::Reference<css::text::XText>(cell, css::uno::UNO_QUERY_THROW)->getString());
    return read;
}

} // namespace mgtest
