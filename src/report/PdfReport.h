// The report as a PDF document on the user's paper, the layout of
// ReportLayout. Needs a
// QGuiApplication (the command line runs one on the offscreen platform).
#pragma once

#include "report/ReportData.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>

namespace mg::report {

// The paper of a locale: for the user's own settings (the system locale) the
// paper they chose: LC_PAPER (or LC_ALL) when set, then the system's
// /etc/papersize (or the file PAPERCONF names, as for libpaper), then the
// paper of the locale LANG names. Otherwise, and where none of these
// answers, Letter where the measurement system is the United States' one, A4
// elsewhere.
QPageSize paperFor(const QLocale& locale);

// The whole document; raises the report's failure when it cannot be painted.
QByteArray pdfReport(const ReportData& data);

} // namespace mg::report
