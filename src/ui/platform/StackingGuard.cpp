// X11 back end: the window's _NET_WM_STATE is watched through the property
// changes Qt already receives, read and asked back with Xlib on Qt's display.
#include "StackingGuard.h"

#include "platform/PlatformConfig.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xproto.h>
#endif

namespace kolvi {

#if KOLVI_HAVE_X11

namespace {

Display* QtDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

// _NET_WM_STATE as the window manager keeps it.
bool HasState(Display* display, Window window, Atom property, Atom state) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) != Success) {
        return false;
    }
    bool found = false;
    if (type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            found = found || atoms[i] == state;
        }
    }
    XFree(data);
    return found;
}

void AskState(Display* display, Window window, Atom property, long action, Atom state) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = property;
    request.xclient.format = 32;
    request.xclient.data.l[0] = action; // 0 remove, 1 add
    request.xclient.data.l[1] = static_cast<long>(state);
    request.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

} // namespace

StackingGuard::StackingGuard(QWindow* window, std::function<bool()> wanted, QObject* parent)
    : QObject(parent), window_(window), wanted_(std::move(wanted)) {
    if (Display* display = QtDisplay()) {
        netWmState_ = XInternAtom(display, "_NET_WM_STATE", False);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

StackingGuard::~StackingGuard() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool StackingGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || checkQueued_) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom == netWmState_ && change->window == window_->winId()) {
        // Once Qt has handled the change too.
        checkQueued_ = true;
        QMetaObject::invokeMethod(this, &StackingGuard::Check, Qt::QueuedConnection);
    }
    return false;
}

void StackingGuard::Check() {
    checkQueued_ = false;
    Display* display = QtDisplay();
    if (display == nullptr || !wanted_()) {
        return;
    }
    const auto window = static_cast<Window>(window_->winId());
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    const Atom below = XInternAtom(display, "_NET_WM_STATE_BELOW", False);
    if (HasState(display, window, netWmState_, below)) {
        AskState(display, window, netWmState_, 0, below);
    }
    if (!HasState(display, window, netWmState_, above)) {
        AskState(display, window, netWmState_, 1, above);
    }
    XFlush(display);
}

#else

StackingGuard::StackingGuard(QWindow* window, std::function<bool()> wanted, QObject* parent)
    : QObject(parent), window_(window), wanted_(std::move(wanted)) {}

StackingGuard::~StackingGuard() = default;

bool StackingGuard::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

void StackingGuard::Check() {}

#endif

} // namespace kolvi
