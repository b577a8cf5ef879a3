// Placing a top-level window by its outer frame, the caption and borders that
// the window manager draws around it. A window not shown yet has no frame, so
// its frame is found out first: on X11 the window manager is asked for the
// frame it will give the window (_NET_REQUEST_FRAME_EXTENTS) and its answer
// is waited for a moment, so the window is placed before it appears and never
// jumps. Where the frame cannot be known before (a window manager that does
// not answer, other platforms), the window is placed by what is known and
// placed again on its first expose, before its first paint, once its frame is
// known. On Wayland a program cannot place its windows: the compositor does,
// and place() leaves the window alone.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

namespace mg::platform {

class WindowFrame {
public:
    // Where the frame's top-left corner goes, given the outer size (frame
    // included), in the device-independent pixels of Qt's geometry.
    using Placement = std::function<QPoint(QSize outerSize)>;

    // False where the platform leaves placement to the compositor (Wayland).
    static bool canPlaceWindows();

    // Places the window by its outer frame (see above). Works on windows not
    // shown yet as on shown ones.
    static void place(QWidget& window, const Placement& placement);

    // The frame the window will get, for a window not shown yet: zero when
    // nothing frames it (no window manager), nothing when it cannot be known
    // before the window is shown (on X11 a window manager that does not
    // answer; elsewhere a window the platform has not made yet).
    static std::optional<QMargins> expectedFrame(QWidget& window);

    // Test seam: answers expectedFrame() in the platform's place; an empty
    // function restores it.
    static void setExpectedFrame(std::function<std::optional<QMargins>(QWidget&)> frame);
};

} // namespace mg::platform
