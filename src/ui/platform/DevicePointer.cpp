// SPDX-License-Identifier: MIT
#include "ui/platform/DevicePointer.h"

#include "ui/platform/PlatformConfig.h"

#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

namespace kolvi {

// XQueryPointer on the window's own X id yields x and y from that window's origin in the X
// server's pixels, which are device pixels; the root position and buttons are read but dropped.
std::optional<QPoint> DevicePointerIn(const QWindow& window) {
#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // With no X11 connection, as under another Qt platform plugin, nothing can be asked.
    if (x11 == nullptr || x11->display() == nullptr) {
        return std::nullopt;
    }
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(x11->display(), static_cast<::Window>(window.winId()), &root, &child, &rootX,
                      &rootY, &x, &y, &buttons) == 0) {
        return std::nullopt; // on another screen of the display
    }
    return QPoint(x, y);
#else
    (void)window;
    // Builds without X11 support never tell the pointer.
    return std::nullopt;
#endif
}

} // namespace kolvi
