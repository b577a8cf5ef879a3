#include "platform/automation/AutomationFactory.h"

#include "platform/automation/AutomationFailures.h"
#include "platform/automation/AutomationPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>
#include <utility>

namespace mg::automation {
namespace {

Q_LOGGING_CATEGORY(lcAutomation, "mg.automation")

AutomationFactory::Creator& creator() {
    static AutomationFactory::Creator c;
    return c;
}

QString& backendFile() {
    static QString file;
    return file;
}

#ifdef MG_HAVE_LIBREOFFICE
// Where the plug-in may be: beside the program (a build tree), then in the
// program's private library folder (installed).
QStringList backendCandidates() {
    if (!backendFile().isEmpty())
        return {backendFile()};
    if (!QCoreApplication::instance())
        return {};
    const QString folder = QCoreApplication::applicationDirPath();
    return {folder + QStringLiteral("/" MG_CALC_PLUGIN_FILE),
            QDir::cleanPath(
                folder + QStringLiteral("/" MG_CALC_PLUGIN_INSTALLED_DIR "/" MG_CALC_PLUGIN_FILE))};
}

// The spreadsheet backend's entry point, its plug-in loaded on first use; null
// when it cannot be loaded (not installed, or the UNO libraries missing).
automation::EntryPoint backend() {
    // Libraries stay loaded for good (a QLibrary going away does not unload
    // it): the objects they make may outlive any command.
    static auto& loaded = *new QHash<QString, automation::EntryPoint>;
    QStringList why;
    const QStringList candidates = backendCandidates();
    for (const QString& path : candidates) {
        if (const auto found = loaded.constFind(path); found != loaded.cend())
            return *found;
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        const auto entry =
            library.load()
                ? reinterpret_cast<automation::EntryPoint>(library.resolve(automation::kEntryPoint))
                : nullptr;
        if (!entry) {
            why << library.errorString();
            continue;
        }
        loaded.insert(path, entry);
        return entry;
    }
    if (why.isEmpty())
        why << QStringLiteral("none of %1 exists").arg(candidates.join(QStringLiteral(", ")));
    qCWarning(lcAutomation).noquote()
        << "the spreadsheet backend cannot be loaded:" << why.join(QStringLiteral("; "));
    return nullptr;
}
#endif

// The platform's own creator.
AutomationRef createFromPlatform(const QString& programId) {
    if (programId.compare(QStringLiteral("Excel.Application"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcAutomation) << "no application is registered as" << programId;
        throw failures::cannotCreateObject();
    }
#ifdef MG_HAVE_LIBREOFFICE
    const automation::EntryPoint create = backend();
    if (!create)
        throw failures::cannotCreateObject();
    AutomationRef application;
    create(&RegionalSettings::current(), &application);
    return application;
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

void AutomationFactory::setBackendFile(const QString& path) {
    backendFile() = path;
}

} // namespace mg::automation
