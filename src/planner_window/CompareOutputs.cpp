// The comparison window's outputs: the page in the print preview and as a
// PDF file, and the comparison as aligned text on the clipboard. A failure
// is shown in a message box; the window goes on.
#include "base/Failure.h"
#include "planner_window/CompareWindow.h"
#include "planner_window/LoanFileReading.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/OpenDialog.h"
#include "platform/SaveDialog.h"
#include "report/ReportOutput.h"

#include <QFileInfo>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

void showFailure(QWidget* window, const QString& what, const std::exception& failure) {
    platform::MessageBox::show(window, what + u"\r\n"_s + descriptionOf(failure));
}

} // namespace

void CompareWindow::printComparison() {
    if (!m_comparison)
        return;
    try {
        report::previewComparison(this, report::comparisonReport(*m_comparison),
                                  tr("Print Preview - %1").arg(windowTitle()));
    } catch (const std::exception& failure) {
        showFailure(this, tr("The comparison could not be printed."), failure);
    }
}

void CompareWindow::saveComparisonAsPdf() {
    if (!m_comparison)
        return;
    try {
        const QString path = report::askForPdfPath(*m_pdfDialog, tr("Loans Compared.pdf"));
        if (path.isEmpty())
            return;
        setCursor(Qt::WaitCursor);
        report::saveComparisonAsPdf(report::comparisonReport(*m_comparison), path);
        unsetCursor();
        say(tr("Saved as %1.").arg(path));
    } catch (const std::exception& failure) {
        unsetCursor();
        showFailure(this, tr("The comparison could not be saved as a PDF."), failure);
    }
}

void CompareWindow::copyComparison() {
    if (!m_comparison)
        return;
    try {
        QString text = results::comparisonText(*m_comparison);
        text.replace(u"\n"_s, u"\r\n"_s);
        platform::Clipboard::Clear();
        platform::Clipboard::SetText(text);
        say(tr("The comparison was copied."));
    } catch (const std::exception& failure) {
        showFailure(this, tr("The comparison could not be copied."), failure);
    }
}

void CompareWindow::addLoanFile() {
    if (!m_openDialog) {
        m_openDialog = std::make_unique<platform::OpenDialog>(this);
        m_openDialog->setTitle(tr("Add Loan File"));
        m_openDialog->setNameFilters(loanFileFilters());
    }
    const QString path = m_openDialog->ask();
    if (path.isEmpty())
        return;
    LoanFileOpened opened = openLoanFileAt(path);
    if (!opened.document) {
        platform::MessageBox::show(this, opened.refusal);
        return;
    }
    if (opened.document->name.trimmed().isEmpty())
        opened.document->name = QFileInfo(path).completeBaseName();
    addScenario(*opened.document);
}

} // namespace mg::planner_window
