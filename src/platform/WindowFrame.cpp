#include "platform/WindowFrame.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QWidget>
#include <QWindow>

#if MG_HAVE_XCB
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace mg::platform {
namespace {

Q_LOGGING_CATEGORY(lcFrame, "mg.platform.frame")

const QString kAfterExposeName = QStringLiteral("mg-place-after-expose");

std::function<std::optional<QMargins>(QWidget&)>& expectedFrameSeam() {
    static std::function<std::optional<QMargins>(QWidget&)> seam;
    return seam;
}

// The client area's place for a frame of the given widths.
void placeClient(QWidget& window, const WindowFrame::Placement& placement, QMargins frame) {
    const QPoint corner = placement(window.size().grownBy(frame));
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// Watches the window's first expose: the frame is known then, before the
// first paint. A frame other than the one the window was placed for places
// it again.
class PlaceAfterExpose : public QObject {
public:
    PlaceAfterExpose(QWidget& window, WindowFrame::Placement placement, QMargins placedFor)
        : QObject(&window), m_window(window), m_placement(std::move(placement)),
          m_placedFor(placedFor) {
        setObjectName(kAfterExposeName);
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* handle = m_window.windowHandle();
        if (event->type() != QEvent::Expose || watched != handle || !handle->isExposed())
            return false;
        handle->removeEventFilter(this);
        const QMargins frame = handle->frameMargins();
        if (frame != m_placedFor) {
            // Inside the platform's event delivery: nothing may escape.
            try {
                handle->setFramePosition(m_placement(m_window.size().grownBy(frame)));
            } catch (const std::exception& failure) {
                qCWarning(lcFrame) << "the window could not be placed:" << failure.what();
            }
        }
        deleteLater();
        return false;
    }

private:
    QWidget& m_window;
    WindowFrame::Placement m_placement;
    QMargins m_placedFor;
};

#if MG_HAVE_XCB

// How long the window manager may take to tell the frame it will draw.
constexpr int kFrameAnswerMs = 300;
constexpr int kFramePollMs = 2;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values (windows, atoms, cardinals).
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type, uint32_t count) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get()) / 4;
    return {data, data + length};
}

std::optional<QMargins> x11ExpectedFrame(xcb_connection_t* connection, QWidget& window) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;

    // A window manager at work leaves on the root a window that names itself.
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> manager = values(connection, root, check, XCB_ATOM_WINDOW, 1);
    if (manager.empty() || values(connection, manager.front(), check, XCB_ATOM_WINDOW, 1) !=
                               std::vector<uint32_t>{manager.front()})
        return QMargins(); // no window manager: nothing frames the window

    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported =
        values(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer: left, right, top and bottom widths in the window's property.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(kFrameAnswerMs);
    for (;;) {
        const std::vector<uint32_t> widths = values(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        if (widths.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            const auto scaled = [ratio](uint32_t native) { return qRound(native / ratio); };
            return QMargins(scaled(widths[0]), scaled(widths[2]), scaled(widths[1]),
                            scaled(widths[3]));
        }
        if (deadline.hasExpired()) {
            qCInfo(lcFrame) << "the window manager did not tell the frame in time";
            return std::nullopt;
        }
        QThread::msleep(kFramePollMs);
    }
}

#endif

} // namespace

bool WindowFrame::canPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::optional<QMargins> WindowFrame::expectedFrame(QWidget& window) {
    if (expectedFrameSeam())
        return expectedFrameSeam()(window);
#if MG_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
        return x11ExpectedFrame(x11->connection(), window);
#endif
    // Elsewhere a window the platform has made knows its frame; one not made
    // yet does not.
    if (const QWindow* handle = window.windowHandle(); handle && handle->handle())
        return handle->frameMargins();
    return std::nullopt;
}

void WindowFrame::place(QWidget& window, const Placement& placement) {
    if (!canPlaceWindows())
        return;
    if (window.isVisible()) {
        // A shown window has its frame, and Qt moves it by the frame.
        window.move(placement(window.frameGeometry().size()));
        return;
    }
    const std::optional<QMargins> frame = expectedFrame(window);
    placeClient(window, placement, frame.value_or(QMargins()));
    // One watcher at a time: the last placement is the one that counts.
    delete window.findChild<QObject*>(kAfterExposeName, Qt::FindDirectChildrenOnly);
    window.winId(); // the watcher needs the window's handle
    new PlaceAfterExpose(window, placement, frame.value_or(QMargins()));
}

void WindowFrame::setExpectedFrame(std::function<std::optional<QMargins>(QWidget&)> frame) {
    expectedFrameSeam() = std::move(frame);
}

} // namespace mg::platform
