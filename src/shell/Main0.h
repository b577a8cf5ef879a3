// The procedures the program's windows share: centring a window on the
// screen, the file test, the main window's skin, the occasional visit of the
// maker's home page and the development-run test. The optional files the
// program reads (skin, splash pictures, hand cursor) are looked up below the
// program folder (the folder of its executable) first, then below the
// user's data folder for the program ($XDG_DATA_HOME/marrowgate, by default
// ~/.local/share/marrowgate), then below each of the system's
// ($XDG_DATA_DIRS/marrowgate: /usr/local/share/marrowgate,
// /usr/share/marrowgate). Only regular files within a size cap are read; any
// other found in a place is skipped, with a line in the log.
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
    // The largest optional files read, in bytes; the splash picture is also
    // refused beyond kMostSplashPixels a side.
    static constexpr qint64 kMostCursorBytes = qint64{1024} * 1024;
    static constexpr qint64 kMostSplashBytes = qint64{32} * 1024 * 1024;
    static constexpr int kMostSplashPixels = 8192;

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
    // The folders the optional files are looked up in, in order, without
    // trailing separators: the program folder, then the data folders.
    static QStringList optionalFileFolders();
    // The first of the folders' paths for relative (as kSkinFile) that is a
    // plain file (as plainFiles lists it) of at most maxBytes; empty when
    // there is none. Entries found but not usable are noted in the log.
    static QString findOptionalFile(const QString& relative, qint64 maxBytes);
    // The plain files of a folder that match a name pattern, sorted by name:
    // regular files only, no hidden ones (on Linux, names beginning with a
    // dot and the names the folder's ".hidden" file lists), no folders,
    // devices, pipes or sockets, also behind a link. Case-sensitive, as the
    // file system is. Empty for a missing folder.
    static QStringList plainFiles(const QString& folder, const QString& pattern);
    // The desktop's colour for 3-D faces such as buttons and dialogs.
    static QColor faceColour();

    // Test seams; an empty value restores the real source.
    static void setProgramFolder(const QString& folder);
    static void setScreenGeometry(std::function<QRect()> screenPixels);
    static void setDevelopmentRun(std::optional<bool> answer);
};

} // namespace mg::shell
