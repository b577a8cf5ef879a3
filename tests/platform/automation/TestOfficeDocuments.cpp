// What the test does to the office's documents besides reading them back:
// typing into a new one, closing and protecting the program's.
#include "TestOffice.h"
#include "TestOfficeConnection.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/util/XProtectable.hpp>

namespace mgtest {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

QString toQString(const OUString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}

OUString toOUString(const QString& s) {
    return OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()),
                    static_cast<sal_Int32>(s.size()));
}

QList<Reference<css::sheet::XSpreadsheetDocument>>
spreadsheetDocuments(const Reference<css::frame::XDesktop2>& desktop) {
    QList<Reference<css::sheet::XSpreadsheetDocument>> documents;
    const auto all = desktop->getComponents()->createEnumeration();
    while (all->hasMoreElements()) {
        const Reference<css::sheet::XSpreadsheetDocument> doc(all->nextElement(), UNO_QUERY);
        if (doc.is())
            documents << doc;
    }
    return documents;
}

Reference<css::sheet::XSpreadsheet>
firstSheet(const Reference<css::sheet::XSpreadsheetDocument>& doc) {
    const Reference<css::container::XIndexAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
    return {sheets->getByIndex(0), UNO_QUERY_THROW};
}

} // namespace

std::optional<QList<TestOffice::Cell>> TestOffice::typeIn(const QStringList& texts) {
    if (!m_connection) {
        m_error = QStringLiteral("not connected");
        return std::nullopt;
    }
    try {
        const Reference<css::sheet::XSpreadsheetDocument> doc(
            m_connection->desktop->loadComponentFromURL(OUString("private:factory/scalc"),
                                                        OUString("_blank"), 0, {}),
            UNO_QUERY_THROW);
        const Reference<css::sheet::XSpreadsheet> sheet = firstSheet(doc);
        QList<Cell> cells;
        for (int row = 0; row < texts.size(); ++row) {
            const Reference<css::table::XCell> cell = sheet->getCellByPosition(0, row);
            Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW)
                ->setPropertyValue(OUString("FormulaLocal"), css::uno::Any(toOUString(texts[row])));
            Cell read;
            switch (cell->getType()) {
            case css::table::CellContentType_VALUE:
                read.kind = Cell::Kind::Value;
                break;
            case css::table::CellContentType_TEXT:
                read.kind = Cell::Kind::Text;
                break;
            case css::table::CellContentType_FORMULA:
                read.kind = Cell::Kind::Formula;
                break;
            default:
                read.kind = Cell::Kind::Empty;
                break;
            }
            read.value = cell->getValue();
            read.text = toQString(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
            cells << read;
        }
        Reference<css::util::XModifiable>(doc, UNO_QUERY_THROW)->setModified(false);
        Reference<css::util::XCloseable>(doc, UNO_QUERY_THROW)->close(true);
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
        for (const auto& doc : spreadsheetDocuments(m_connection->desktop)) {
            Reference<css::util::XModifiable>(doc, UNO_QUERY_THROW)->setModified(false);
            Reference<css::util::XCloseable>(doc, UNO_QUERY_THROW)->close(true);
        }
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
