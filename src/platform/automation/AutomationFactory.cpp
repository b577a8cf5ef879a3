#include "AutomationFactory.h"

#include "AutomationFailures.h"

#ifdef MG_HAVE_LIBREOFFICE
#include "CalcApplication.h"
#include "Conversions.h"
#endif

#include <QLoggingCategory>
#include <utility>

namespace mg {
namespace {

Q_LOGGING_CATEGORY(lcAutomation, "mg.automation")

AutomationFactory::Creator& creator() {
    static AutomationFactory::Creator c;
    return c;
}

// The platform's own creator.
AutomationRef createFromPlatform(const QString& programId) {
    if (programId.compare(QStringLiteral("Excel.Application"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcAutomation) << "no application is registered as" << programId;
        throw failures::cannotCreateObject();
    }
#ifdef MG_HAVE_LIBREOFFICE
    return calc::createApplication(RegionalSettings::current());
#else
    qCWarning(lcAutomation) << "this build has no spreadsheet application: it was built without "
                               "LibreOffice's SDK";
    throw failures::cannotCreateObject();
#endif
}

} // namespace

AutomationRef AutomationFactory::create(const QString& programId) {
    AutomationRef object = creator() ? creator()(programId) : createFromPlatform(programId);
    if (!object)
        throw failures::cannotCreateObject();
    return object;
}

void AutomationFactory::setCreator(Creator c) {
    creator() = std::move(c);
}

} // namespace mg
