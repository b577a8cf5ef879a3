// The log of the LibreOffice backend: "mg.automation.calc". Warnings and
// information show by default, the details of each hand-over when switched on
// (QT_LOGGING_RULES="mg.automation.calc.debug=true").
#pragma once

#include <QLoggingCategory>

namespace mg::calc {
Q_DECLARE_LOGGING_CATEGORY(lcCalc)
}
