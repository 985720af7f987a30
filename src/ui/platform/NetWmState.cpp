// SPDX-License-Identifier: MIT
#include "ui/platform/NetWmState.h"

#if KOLVI_HAVE_X11
#include <X11/Xatom.h>

namespace kolvi {

namespace {

// With only_if_exists False the server makes the atom if it lacks it, so the result is never None;
// it is asked for again on every call.
Atom NetWmStateAtom(Display* display) {
    return XInternAtom(display, "_NET_WM_STATE", False);
}

} // namespace

bool HasNetWmState(Display* display, Window window, Atom state) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Reads up to 64 32-bit units from the start without deleting the property; states listed
    // beyond that are not seen.
    if (XGetWindowProperty(display, window, NetWmStateAtom(display), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) != Success) {
        return false;
    }
    bool found = false;
    // A window without the property comes back with type None and no items, and so counts as
    // lacking the state.
    if (type == XA_ATOM && format == 32 && data != nullptr) {
        // At format 32 Xlib hands each item over as a long, whatever the platform's width, hence
        // unsigned long here.
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            found = found || atoms[i] == state;
        }
    }
    // Freed whenever Xlib returned data, even when its type or format did not match.
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

void AddToUnmappedNetWmState(Display* display, Window window, Atom state) {
    // Appending only when absent keeps the state from being listed twice.
    if (!HasNetWmState(display, window, state)) {
        XChangeProperty(display, window, NetWmStateAtom(display), XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<unsigned char*>(&state), 1);
    }
}

// The request goes to the root window, where the window manager receives it through substructure
// redirect; l[0] is 1 to add and 0 to remove, and up to two states change together.
void AskNetWmState(Display* display, Window window, bool add, Atom first, Atom second) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = NetWmStateAtom(display);
    request.xclient.format = 32;
    request.xclient.data.l[0] = add ? 1 : 0;
    request.xclient.data.l[1] = static_cast<long>(first);
    request.xclient.data.l[2] = static_cast<long>(second);
    request.xclient.data.l[3] = 1; // from an application
    // XSendEvent only queues the request; it leaves with the next flush, and the state changes
    // only when the window manager acts on it.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

} // namespace kolvi
#endif
