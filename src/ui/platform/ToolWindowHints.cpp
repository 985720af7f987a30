#include "ToolWindowHints.h"

#include "platform/PlatformConfig.h"

#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace kolvi {

void KeepOutOfTaskSwitcher(QWindow* window) {
#if KOLVI_HAVE_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr || window == nullptr) {
        return;
    }
    const Window id = static_cast<Window>(window->winId());
    const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    Atom states[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
    // Unmapped, the window's own property counts; mapped (a window brought
    // back from the minimised state is mapped before it shows), only a request
    // to the window manager does.
    XChangeProperty(display, id, netWmState, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(states), 2);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = id;
    request.xclient.message_type = netWmState;
    request.xclient.format = 32;
    request.xclient.data.l[0] = 1; // add
    request.xclient.data.l[1] = static_cast<long>(states[0]);
    request.xclient.data.l[2] = static_cast<long>(states[1]);
    request.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
#else
    (void)window;
#endif
}

} // namespace kolvi
