// The printed report of a window, on paper or as a PDF file: the report
// layout shown in the print preview (and printed from it), and the same
// layout written to a file the user names in a save dialog. Shared by the
// main window's Print and PDF commands and the planner's.
#pragma once

#include "report/ComparisonReport.h"
#include "report/ReportData.h"

#include <QString>

class QWidget;

namespace mg::platform {
class SaveDialog;
} // namespace mg::platform

namespace mg::report {

// Shows the report in the print preview, the paper as the report's locale
// has it; raises the report's failure when it cannot be painted.
void previewReport(QWidget* parent, const report::ReportData& data, const QString& title);

// Readies the dialog for a PDF (title "Save As PDF", filter "PDF Files
// (*.pdf)", offeredName at its first use) and shows it: the chosen path,
// given ".pdf" when it has no extension, or empty when the user cancelled.
QString askForPdfPath(platform::SaveDialog& dialog, const QString& offeredName);

// Writes the report to path as a PDF; raises a failure naming the reason.
void saveReportAsPdf(const report::ReportData& data, const QString& path);

// The same two for loans compared, on one landscape page.
void previewComparison(QWidget* parent, const ComparisonReport& report, const QString& title);
void saveComparisonAsPdf(const ComparisonReport& report, const QString& path);

} // namespace mg::report
