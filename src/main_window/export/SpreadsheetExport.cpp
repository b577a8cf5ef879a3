#include "main_window/export/SpreadsheetExport.h"

#include "main_window/CommandTrap.h"
#include "platform/automation/AutomationFactory.h"
#include "platform/automation/AutomationFailures.h"
#include "results/ListText.h"

#include <QCursor>
#include <QGuiApplication>

namespace mg::main_window {
namespace {

const QString kActiveSheet = QStringLiteral("ActiveSheet");
const QString kCells = QStringLiteral("Cells");
const QString kColumns = QStringLiteral("Columns");
const QString kAutoFit = QStringLiteral("AutoFit");
const QString kValue = QStringLiteral("Value");

// Every cell is reached afresh through ActiveSheet and Cells: the application
// sees one sequence of calls per cell, never a range written at once.
automation::AutomationRef cell(const automation::AutomationRef& book, const QVariant& row,
                               qint32 column) {
    return book->getObject(kActiveSheet)->getObject(kCells, {row, QVariant::fromValue(column)});
}

// The busy pointer over every window of the program while it lasts.
class BusyPointer {
public:
    BusyPointer() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyPointer() {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_shown;
};

} // namespace

void exportToSpreadsheet(QWidget* window, const results::ListViewData& grid,
                         const std::function<void()>& yield) {
    CommandTrap trap(window, QStringLiteral("PushButton13_Click"));
    // A step that calls the application; false once the application or the
    // workbook is gone (the office closed, crashed or killed, the document
    // closed): every later step would fail the same way, so the step that
    // found it is reported and the command ends. Any other failure is
    // reported and the command goes on.
    const auto officeStep = [&trap](int line, const auto& body) {
        bool gone = false;
        trap.run(line, [&] {
            try {
                body();
            } catch (const Failure& f) {
                gone = failures::isGone(f);
                throw;
            }
        });
        return !gone;
    };
    // A grid that changes during a yield (Clear or Calculate ran meanwhile)
    // ends the export with one report, so no sheet mixes two schedules.
    const results::ListReader reader(grid, yield);
    automation::AutomationRef app;
    automation::AutomationRef book;
    qint32 sheetColumn = 0;
    qint32 sheetRow = 0;

    bool noRows = false;
    trap.run(106, [&] { noRows = !(grid.itemCount() > 0); });
    if (noRows)
        return;
    if (!trap.run(108, [&] {
            // The office may take a while to start; the window goes on meanwhile.
            const BusyPointer busy;
            app = automation::AutomationFactory::create(QStringLiteral("Excel.Application"));
        }))
        return;
    if (!trap.run(110, [&] {
            book = app->getObject(QStringLiteral("Workbooks"))->callObject(QStringLiteral("Add"));
        }))
        return;
    if (!officeStep(112, [&] { app->set(QStringLiteral("Visible"), true); }))
        return;
    trap.run(114, [&] { sheetColumn = 1; });

    qint32 columns = 0;
    trap.run(116, [&] { columns = grid.columnHeaderCount(); });
    for (qint32 c = 1; c <= columns; ++c) {
        if (!trap.run(118, [&] { reader.yield(); }))
            return;
        // 120: the first column and the others take separate, identical branches.
        const int titleLine = c == 1 ? 122 : 126;
        if (!officeStep(titleLine, [&] {
                // The title row's number is a 16-bit literal; the column a 32-bit counter.
                const automation::AutomationRef target =
                    cell(book, QVariant::fromValue(qint16(1)), sheetColumn);
                target->set(QString(), grid.columnHeaderText(c));
            }))
            return;
        trap.run(titleLine + 2, [&] { ++sheetColumn; });
        if (!officeStep(130, [&] {
                book->getObject(kActiveSheet)
                    ->getObject(kColumns, {QVariant::fromValue(c)})
                    ->call(kAutoFit);
            }))
            return;
    }

    trap.run(134, [&] { sheetRow = 2; });
    qint32 rows = 0;
    trap.run(136, [&] { rows = grid.itemCount(); });
    for (qint32 r = 1; r <= rows; ++r) {
        if (!trap.run(138, [&] { reader.yield(); }))
            return;
        // A check that fails (the row went away meanwhile) counts as checked:
        // the trap goes on with the step after the test, inside its branch.
        bool checked = true;
        trap.run(140, [&] { checked = grid.isChecked(r); });
        if (checked) {
            trap.run(142, [&] { sheetColumn = 1; });
            qint32 rowColumns = 0;
            trap.run(144, [&] { rowColumns = grid.columnHeaderCount(); });
            for (qint32 c = 1; c <= rowColumns; ++c) {
                if (!trap.run(146, [&] { reader.yield(); }))
                    return;
                // 148: the first column is written as it stands, the others
                // without "=", so no amount turns into a formula.
                const int cellLine = c == 1 ? 150 : 154;
                if (!officeStep(cellLine, [&] {
                        const automation::AutomationRef target =
                            cell(book, QVariant::fromValue(sheetRow), sheetColumn);
                        QString text = reader.cell(r, c);
                        target->set(kValue, c == 1 ? text : text.remove(QLatin1Char('=')));
                    }))
                    return;
                trap.run(cellLine + 2, [&] { ++sheetColumn; });
            }
        }
        trap.run(160, [&] { ++sheetRow; });
    }

    officeStep(164, [&] { book->getObject(kActiveSheet)->getObject(kColumns)->call(kAutoFit); });
    // The application and the workbook are let go here; they stay open for the user.
}

} // namespace mg::main_window
