// SPDX-License-Identifier: MIT
#include "ui/platform/WindowBackground.h"

#include "ui/platform/PlatformConfig.h"

#include <QColor>
#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace kolvi {

void SetNativeBackground(QWindow* window, const QColor& color) {
#if KOLVI_HAVE_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr || window == nullptr) {
        return;
    }
    // A window manager resizes its frame around the window first: the frame
    // shows in the grown part until the window follows, so it gets the colour
    // too (a frameless window's frame is never drawn on by the manager). Only
    // windows about the window's own size are frames: a virtual root, or
    // anything as large as the screen, keeps its own.
    constexpr unsigned FrameSlack = 64;
    const Window root = DefaultRootWindow(display);
    Window current = static_cast<Window>(window->winId());
    unsigned ownWidth = 0;
    unsigned ownHeight = 0;
    for (bool own = true; current != 0 && current != root; own = false) {
        Window geometryRoot = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (XGetGeometry(display, current, &geometryRoot, &x, &y, &width, &height, &border,
                         &depth) == 0) {
            break;
        }
        if (own) {
            ownWidth = width;
            ownHeight = height;
        } else if (width > ownWidth + FrameSlack || height > ownHeight + FrameSlack) {
            break;
        }
        // TrueColor pixels are the colour's RGB; a 32-bit window's also opaque.
        unsigned long pixel = static_cast<unsigned long>(color.rgb() & 0xFFFFFF);
        if (depth == 32) {
            pixel |= 0xFF000000UL;
        }
        XSetWindowBackground(display, current, pixel);
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, current, &rootReturn, &parent, &children, &count) == 0) {
            break;
        }
        if (children != nullptr) {
            XFree(children);
        }
        current = parent;
    }
    XFlush(display);
#else
    (void)window;
    (void)color;
#endif
}

} // namespace kolvi
