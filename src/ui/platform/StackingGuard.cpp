// SPDX-License-Identifier: MIT
// X11 back end: the window's _NET_WM_STATE is watched through the property
// changes Qt already receives, read and asked back with Xlib on Qt's display.
#include "ui/platform/StackingGuard.h"

#include "ui/platform/PlatformConfig.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#if KOLVI_HAVE_X11
#include "ui/platform/NetWmState.h"

#include <xcb/xproto.h>
#endif

namespace kolvi {

#if KOLVI_HAVE_X11

namespace {

// Qt's own Xlib display, or null when the application does not run on X11; with null the
// constructor installs no filter and Check stops at once.
Display* QtDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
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
    // While one Check is queued, further events pass unlooked-at, so a burst of property changes
    // leads to a single Check.
    if (eventType != "xcb_generic_event_t" || checkQueued_) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking off the high bit also counts events that another client sent with SendEvent.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // Only a window that exists on the server is asked about (winId would make one).
    if (window_.isNull() || window_->handle() == nullptr) {
        return false;
    }
    // handle() being set means winId returns the existing window id.
    if (change->atom == netWmState_ && change->window == window_->winId()) {
        // Once Qt has handled the change too.
        checkQueued_ = true;
        QMetaObject::invokeMethod(this, &StackingGuard::Check, Qt::QueuedConnection);
    }
    // Always false, so Qt still handles every event itself.
    return false;
}

void StackingGuard::Check() {
    checkQueued_ = false;
    Display* display = QtDisplay();
    // wanted_ is asked at check time, so once it turns false the guard asks nothing, without being
    // removed.
    if (display == nullptr || window_.isNull() || window_->handle() == nullptr || !wanted_()) {
        return;
    }
    const auto window = static_cast<Window>(window_->winId());
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    const Atom below = XInternAtom(display, "_NET_WM_STATE_BELOW", False);
    // Each state is asked only when it is wrong; the property change that a request causes brings
    // another Check, which then finds nothing to ask, so the requests do not loop.
    if (HasNetWmState(display, window, below)) {
        AskNetWmState(display, window, false, below);
    }
    if (!HasNetWmState(display, window, above)) {
        AskNetWmState(display, window, true, above);
    }
    // Sends the queued requests now instead of leaving them in Xlib's buffer.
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
