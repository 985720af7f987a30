// SPDX-License-Identifier: MIT
#include "ui/platform/ToolWindowHints.h"

#include "ui/platform/PlatformConfig.h"

#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11
#include "ui/platform/NetWmState.h"
#endif

namespace kolvi {

void KeepOutOfTaskSwitcher(QWindow* window) {
#if KOLVI_HAVE_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr || window == nullptr) {
        return;
    }
    const auto id = static_cast<Window>(window->winId());
    const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    const Atom skipPager = XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False);
    // Unmapped, the window's own property counts; mapped (a window brought
    // back from the minimised state is mapped before it shows), the request.
    AddToUnmappedNetWmState(display, id, skipTaskbar);
    AddToUnmappedNetWmState(display, id, skipPager);
    AskNetWmState(display, id, true, skipTaskbar, skipPager);
    XFlush(display);
#else
    (void)window;
#endif
}

} // namespace kolvi
