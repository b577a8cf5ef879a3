// The planner's loan files. "Save Loan…" writes everything the planner holds
// (the loan, the terms, the extras, the keep rule and the solve) as a loan
// file, through the safe write of the text files. "Open Loan…", and a file
// given on the program's command line, read one back. A file that does not
// read (damaged, from a newer version, with keys this version does not know,
// or no regular file at all) is named in a message box with its problem, and
// nothing in the window changes.
#include "base/Failure.h"
#include "planner/LoanFile.h"
#include "planner_window/LoanFileReading.h"
#include "planner_window/PlannerWindow.h"
#include "platform/MessageBox.h"
#include "platform/OpenDialog.h"
#include "platform/RegularFile.h"
#include "platform/SaveDialog.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace mg::planner_window {

using namespace Qt::StringLiterals;

namespace {

QString loanFilter() {
    return PlannerWindow::tr("Marrowgate Loans (*.mgloan)");
}

} // namespace

void PlannerWindow::saveLoan() {
    if (!m_loanFileDialog) {
        m_loanFileDialog = std::make_unique<platform::SaveDialog>(this);
        m_loanFileDialog->setDialogTitle(tr("Save Loan"));
        m_loanFileDialog->setFilter(loanFilter() + u"|*.mgloan|"_s + tr("All Files (*.*)") +
                                    u"|*.*|"_s);
        m_loanFileDialog->setDefaultExt(u"mgloan"_s);
    }
    try {
        // Written before asking, so that a loan the file cannot hold is
        // refused before a name is chosen.
        const planner::LoanDocument document = this->document();
        const QByteArray text = planner::loanFileText(document);
        if (m_loanFileDialog->FileName().isEmpty())
            m_loanFileDialog->setFileName(tr("Loan.mgloan"));
        m_loanFileDialog->ShowSave();
        const QString path = m_loanFileDialog->FileName();
        if (path.isEmpty())
            return;
        platform::saveBytes(path, text);
        setStatus(tr("Saved the loan in %1.").arg(QFileInfo(path).fileName()));
    } catch (const std::exception& failure) {
        platform::MessageBox::show(this, tr("The loan could not be saved.") + u"\r\n"_s +
                                             descriptionOf(failure));
    }
}

void PlannerWindow::openLoan() {
    if (!m_openLoanDialog) {
        m_openLoanDialog = std::make_unique<platform::OpenDialog>(this);
        m_openLoanDialog->setTitle(tr("Open Loan"));
        m_openLoanDialog->setNameFilters(loanFileFilters());
    }
    const QString path = m_openLoanDialog->ask();
    if (!path.isEmpty())
        openLoanFile(path);
}

bool PlannerWindow::openLoanFile(const QString& path) {
    const LoanFileOpened opened = openLoanFileAt(path);
    if (!opened.document) {
        platform::MessageBox::show(this, opened.refusal);
        return false;
    }
    setDocument(*opened.document);
    setStatus(tr("Opened the loan in %1.").arg(QFileInfo(path).fileName()));
    return true;
}

LoanFileOpened openLoanFileAt(const QString& path) {
    const auto refuse = [&](const QString& problem) {
        return LoanFileOpened{std::nullopt,
                              PlannerWindow::tr("The loan file %1 could not be opened.")
                                      .arg(QFileInfo(path).fileName()) +
                                  u"\r\n"_s + problem};
    };
    const platform::RegularFileRead read =
        platform::readRegularFile(path, planner::kLargestLoanFile);
    if (!read.bytes)
        return refuse(read.problem);
    try {
        return {planner::readLoanFile(*read.bytes), {}};
    } catch (const planner::LoanFileError& error) {
        return refuse(error.message());
    } catch (const std::exception& failure) {
        return refuse(descriptionOf(failure));
    }
}

QStringList loanFileFilters() {
    return {loanFilter(), PlannerWindow::tr("All Files (*)")};
}

} // namespace mg::planner_window
