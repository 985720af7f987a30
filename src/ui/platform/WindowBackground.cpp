#include "WindowBackground.h"

#include "platform/PlatformConfig.h"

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
    // A TrueColor visual of 24 bits: the pixel is the colour's RGB.
    const unsigned long pixel = static_cast<unsigned long>(color.rgb() & 0xFFFFFF);
    // A window manager resizes its frame around the window first: the frame
    // shows in the grown part until the window follows, so it gets the colour
    // too (a frameless window's frame is never drawn on by the manager).
    Window current = static_cast<Window>(window->winId());
    const Window root = DefaultRootWindow(display);
    while (current != 0 && current != root) {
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
