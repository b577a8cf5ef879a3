// The report as a PDF document: A4 or Letter paper as the user's
// measurement system has it, the layout of ReportLayout. Needs a
// QGuiApplication (the command line runs one on the offscreen platform).
#pragma once

#include "report/ReportData.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>

namespace mg::report {

// Letter where the measurement system is the United States' one, A4 elsewhere.
QPageSize paperFor(const QLocale& locale);

// The whole document; raises the report's failure when it cannot be painted.
QByteArray pdfReport(const ReportData& data);

} // namespace mg::report
