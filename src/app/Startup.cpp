#include "app/Startup.h"

#include "base/Failure.h"
#include "platform/SkinFramework.h"
#include "shell/CursorFile.h"
#include "shell/Main0.h"
#include "shell/Splash.h"

#include <QLoggingCategory>

namespace mg::app {
namespace {

Q_LOGGING_CATEGORY(lcStartup, "mg.startup")

} // namespace

main_window::Form1::StartupProcedures startupProcedures() {
    main_window::Form1::StartupProcedures procedures;
    procedures.centerForm = [](main_window::Form1& form) { shell::Main0::CenterForm(form); };
    procedures.applySkin = [](main_window::Form1& form) {
        // The skinning component is one of the window's controls, never shown.
        auto* skinFramework1 = new platform::SkinFramework(&form);
        skinFramework1->setObjectName(QStringLiteral("SkinFramework1"));
        // A skin that cannot be read or applied is no reason to stop the
        // program: the window keeps its own look.
        try {
            shell::Main0::ApplySkin(form, *skinFramework1);
        } catch (const std::exception&) {
        }
    };
    procedures.randomHomePageVisit = [](main_window::Form1&) {
        // The visit is a courtesy: a desktop with no browser to start (no
        // xdg-open on a minimal system) is noted in the log, and the program
        // starts as usual.
        try {
            shell::Main0::RandomHomePageVisit();
        } catch (const Failure& failure) {
            qCWarning(lcStartup).noquote()
                << "the home page was not opened:" << failure.description();
        } catch (const std::exception& failure) {
            qCWarning(lcStartup).noquote() << "the home page was not opened:" << failure.what();
        }
    };
    procedures.splashShow = [](main_window::Form1& form) {
        // No child of the main window, so the window's skin stays off it; it
        // ends with the main window all the same.
        auto* splash = new shell::Splash;
        QObject::connect(&form, &QObject::destroyed, [splash] { delete splash; });
        splash->SplashShow();
    };
    procedures.loadHoverCursor = [](main_window::Form1& form) {
        const QString path = shell::Main0::findOptionalFile(shell::Main0::kHoverCursorFile,
                                                            shell::Main0::kMostCursorBytes);
        if (path.isEmpty())
            return;
        // An unreadable cursor file is no reason to stop the program: the
        // custom pointer then keeps its default hand.
        if (const std::optional<QCursor> cursor = shell::CursorFile::load(path))
            form.setMouseIcon(*cursor);
    };
    return procedures;
}

} // namespace mg::app
