// The procedures the program's windows share: centring a window on the
// screen, the file test, the main window's skin, the occasional visit of the
// maker's home page and the development-run test. The optional files the
// program reads (skin, splash pictures, hand cursor) lie below the program
// folder, the folder of its executable.
//
// Window geometry is reckoned in twips (1/1440 inch, 15 to a pixel at 96 dots
// per inch) as single-precision numbers, and turned into pixels only where Qt
// is told a position.
#pragma once

#include "controls/Twips.h"

#include <QColor>
#include <QLatin1String>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace mg::platform {
class SkinFramework;
} // namespace mg::platform

namespace mg::shell {

class Main0 {
public:
    static constexpr int kTwipsPerPixel = controls::kTwipsPerPixel;
    // A layout measure in whole pixels, rounded down.
    static constexpr int pixels(int twips) { return controls::twipsToPixels(twips); }

    // Paths below the program folder; each begins with its own separator and
    // is appended to the folder unchanged.
    static constexpr QLatin1String kSkinFile{"/x/o.cjs"};
    static constexpr QLatin1String kSplashFolder{"/Splash/"};
    static constexpr QLatin1String kHoverCursorFile{"/HAND-M.CUR"};

    // RandomHomePageVisit draws a number from 1 to kDrawRange and visits the
    // home page on kWinningNumber.
    static constexpr int kDrawRange = 100;
    static constexpr int kWinningNumber = 7;

    // Places the window's outer rectangle (frame included) in the middle of
    // the whole primary screen; a window larger than the screen overhangs
    // equally on both sides. Works on windows not shown yet (WindowFrame.h).
    // Where the compositor places windows (Wayland) it does nothing.
    static void CenterForm(QWidget& form);

    // True when the path names something whose last-modified time can be
    // read. A path ending in a separator names no entry. Never raises.
    static bool FileExists(const QString& path) noexcept;

    // When the skin file is installed as a plain file: gives the window and
    // its frames, labels, check boxes, option buttons and picture boxes the
    // desktop's 3-D face colour, then loads the skin into skinFramework1 and
    // applies it to the window. Without the file it changes nothing.
    static void ApplySkin(QWidget& form, platform::SkinFramework& skinFramework1);

    // Draws a number from 1 to 100, seeded with the time of day; on 7 it
    // opens the home page in the default browser, without waiting for it.
    static void RandomHomePageVisit();

    // True in a development build (the MG_DEVELOPMENT_RUN build option).
    static bool IsDevelopmentRun() noexcept;

    // The left (top) edge that centres an extent of window on one of screen,
    // both in twips: (screen - window) / 2 in single precision, fraction kept.
    static float centredEdge(float screenTwips, float windowTwips);
    // The number a draw r (0 <= r < 1) gives: floor(r * 100) + 1.
    static qint16 homePageDraw(double r);

    // The folder of the executable, without a trailing separator.
    static QString programFolder();
    // The plain files of a folder that match a name pattern, sorted by name:
    // regular files only, no hidden ones (on Linux, names beginning with a
    // dot and the names the folder's ".hidden" file lists), no folders,
    // devices, pipes or sockets. Case-sensitive, as the file system is. Empty
    // for a missing folder.
    static QStringList plainFiles(const QString& folder, const QString& pattern);
    // The desktop's colour for 3-D faces such as buttons and dialogs.
    static QColor faceColour();

    // Test seams; an empty value restores the real source.
    static void setProgramFolder(const QString& folder);
    static void setScreenGeometry(std::function<QRect()> screenPixels);
    static void setDevelopmentRun(std::optional<bool> answer);
};

} // namespace mg::shell
