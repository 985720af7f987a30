// SPDX-License-Identifier: MIT
#include "ui/platform/DeviceFrame.h"

#include "ui/platform/PlatformConfig.h"

#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace kolvi {

#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
namespace {

Display* X11Display() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

struct ClientAndFrame {
    QRect client;
    QRect frame;
};

// The window's own rectangle and its frame, from the server as they are now:
// Qt's geometry lags behind a move the window manager has just made.
std::optional<ClientAndFrame> Query(Display* display, const QWindow& window) {
    if (!window.isVisible() || window.handle() == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<::Window>(window.winId());
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, id, &attributes) == 0 || attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    ::Window child = 0;
    int x = 0;
    int y = 0;
    if (XTranslateCoordinates(display, id, attributes.root, 0, 0, &x, &y, &child) == 0) {
        return std::nullopt;
    }
    // The extents the window manager sets once it has framed the window.
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, id, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<ClientAndFrame> result;
    if (type == XA_CARDINAL && format == 32 && count == 4 && data != nullptr) {
        const auto* extents = reinterpret_cast<const unsigned long*>(data);
        const auto left = static_cast<int>(extents[0]);
        const auto right = static_cast<int>(extents[1]);
        const auto top = static_cast<int>(extents[2]);
        const auto bottom = static_cast<int>(extents[3]);
        const QRect client(x, y, attributes.width, attributes.height);
        result = ClientAndFrame{client, client.adjusted(-left, -top, right, bottom)};
    }
    if (data != nullptr) {
        XFree(data);
    }
    return result;
}

} // namespace
#endif

std::optional<QRect> DeviceFrameGeometry(const QWindow& window) {
#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
    Display* display = X11Display();
    if (display == nullptr) {
        return std::nullopt;
    }
    const std::optional<ClientAndFrame> now = Query(display, window);
    return now ? std::optional<QRect>(now->frame) : std::nullopt;
#else
    (void)window;
    return std::nullopt;
#endif
}

bool MoveDeviceFrame(const QWindow& window, QPoint topLeft) {
#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
    Display* display = X11Display();
    if (display == nullptr) {
        return false;
    }
    const std::optional<ClientAndFrame> now = Query(display, window);
    if (!now) {
        return false;
    }
    if (now->frame.topLeft() == topLeft) {
        return true;
    }
    // The window manager reads a request's position by the gravity in the
    // window's size hints, which Qt changes with how it last placed the
    // window: static for the window's own corner, north-west (the default)
    // for the frame's.
    const auto id = static_cast<::Window>(window.winId());
    XSizeHints hints{};
    long supplied = 0;
    const bool known = XGetWMNormalHints(display, id, &hints, &supplied) != 0;
    const int gravity =
        known && (hints.flags & PWinGravity) != 0 ? hints.win_gravity : NorthWestGravity;
    QPoint request;
    if (gravity == StaticGravity) {
        request = now->client.topLeft() + (topLeft - now->frame.topLeft());
    } else if (gravity == NorthWestGravity) {
        request = topLeft;
    } else {
        return false;
    }
    XMoveWindow(display, id, request.x(), request.y());
    XFlush(display);
    return true;
#else
    (void)window;
    (void)topLeft;
    return false;
#endif
}

} // namespace kolvi
