#include "Startup.h"

#include "CursorFile.h"
#include "Main0.h"
#include "SkinFramework.h"
#include "Splash.h"

namespace mg {

Form1::StartupProcedures startupProcedures() {
    Form1::StartupProcedures procedures;
    procedures.centerForm = [](Form1& form) { Main0::CenterForm(form); };
    procedures.applySkin = [](Form1& form) {
        // The skinning component is one of the window's controls, never shown.
        auto* skinFramework1 = new SkinFramework(&form);
        skinFramework1->setObjectName(QStringLiteral("SkinFramework1"));
        // A skin that cannot be read or applied is no reason to stop the
        // program: the window keeps its own look.
        try {
            Main0::ApplySkin(form, *skinFramework1);
        } catch (const std::exception&) {
        }
    };
    procedures.randomHomePageVisit = [](Form1&) { Main0::RandomHomePageVisit(); };
    procedures.splashShow = [](Form1& form) {
        // No child of the main window, so the window's skin stays off it; it
        // ends with the main window all the same.
        auto* splash = new Splash;
        QObject::connect(&form, &QObject::destroyed, [splash] { delete splash; });
        splash->SplashShow();
    };
    procedures.loadHoverCursor = [](Form1& form) {
        const QString path = Main0::programFolder() + Main0::kHoverCursorFile;
        if (!Main0::FileExists(path))
            return;
        // An unreadable cursor file is no reason to stop the program: the
        // custom pointer then keeps its default hand.
        if (const std::optional<QCursor> cursor = CursorFile::load(path))
            form.setMouseIcon(*cursor);
    };
    return procedures;
}

} // namespace mg
