// SPDX-License-Identifier: MIT
// X11 back end: a selection request of kolvi's own, on its own connection,
// answered or given up within the bound.
#include "ui/platform/ClipboardReader.h"

#include "ui/platform/PlatformConfig.h"

#include <QClipboard>
#include <QGuiApplication>

#if KOLVI_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace kolvi {

namespace {

QString QtClipboardText() {
    return QGuiApplication::clipboard()->text();
}

#if KOLVI_HAVE_X11

using Clock = std::chrono::steady_clock;

class Connection {
  public:
    explicit Connection(const char* name) : display_(XOpenDisplay(name)) {}
    ~Connection() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* Get() const { return display_; }

  private:
    Display* display_;
};

// The next event for `window` that `wanted` accepts, or false once the
// deadline passed.
template <class Wanted>
bool WaitForEvent(Display* display, Window window, Wanted wanted, Clock::time_point deadline,
                  XEvent& event) {
    while (true) {
        while (XPending(display) > 0) {
            XNextEvent(display, &event);
            if (event.xany.window == window && wanted(event)) {
                return true;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (::poll(&connection, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
    }
}

// The property's bytes, deleted once read; its type in `type`.
QByteArray TakeProperty(Display* display, Window window, Atom property, Atom& type) {
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The start is all a colour code needs.
    constexpr long Longs = 16384;
    if (XGetWindowProperty(display, window, property, 0, Longs, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success) {
        type = None;
        return {};
    }
    if (data == nullptr) {
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(data),
                     static_cast<qsizetype>(count) * (format == 32 ? sizeof(long) : format / 8));
    XFree(data);
    return bytes;
}

std::optional<QString> ReadOverX11(Display* qtDisplay, std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    const Connection connection(XDisplayString(qtDisplay));
    Display* display = connection.Get();
    if (display == nullptr) {
        return QtClipboardText();
    }
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    if (XGetSelectionOwner(display, clipboard) == None) {
        return QString(); // nobody holds any text
    }
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom incremental = XInternAtom(display, "INCR", False);
    const Atom property = XInternAtom(display, "KOLVI_CLIPBOARD", False);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    for (const Atom target : {utf8, static_cast<Atom>(XA_STRING)}) {
        XConvertSelection(display, clipboard, target, property, window, CurrentTime);
        XFlush(display);
        XEvent event{};
        const auto answered = [](const XEvent& e) { return e.type == SelectionNotify; };
        if (!WaitForEvent(display, window, answered, deadline, event)) {
            return std::nullopt; // the owner did not answer in time
        }
        if (event.xselection.property == None) {
            continue; // not in this form
        }
        Atom type = None;
        QByteArray bytes = TakeProperty(display, window, property, type);
        if (type == incremental) {
            // A large text comes in parts, each a new value of the property
            // (deleting it above was the signal to send one); the first part
            // holds any code.
            XFlush(display);
            const auto part = [property](const XEvent& e) {
                return e.type == PropertyNotify && e.xproperty.atom == property &&
                       e.xproperty.state == PropertyNewValue;
            };
            if (!WaitForEvent(display, window, part, deadline, event)) {
                return std::nullopt;
            }
            bytes = TakeProperty(display, window, property, type);
        }
        return target == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    return QString();
}

#endif

} // namespace

std::optional<QString> ReadClipboardText(std::chrono::milliseconds bound) {
#if KOLVI_HAVE_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // kolvi's own text is Qt's to give: a request to itself would wait for
    // the event loop this call holds up.
    if (x11 != nullptr && x11->display() != nullptr &&
        !QGuiApplication::clipboard()->ownsClipboard()) {
        return ReadOverX11(x11->display(), bound);
    }
#else
    (void)bound;
#endif
    return QtClipboardText();
}

} // namespace kolvi
