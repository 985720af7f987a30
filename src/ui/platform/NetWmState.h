// SPDX-License-Identifier: MIT
#pragma once

#include "ui/platform/PlatformConfig.h"

#if KOLVI_HAVE_X11
#include <X11/Xlib.h>

namespace kolvi {

// A window's _NET_WM_STATE under X11: what it holds, and the requests that
// change it. The property is the window's own while it is unmapped; once a
// window manager manages the window, only a request to it changes the state.
bool HasNetWmState(Display* display, Window window, Atom state);
void AddToUnmappedNetWmState(Display* display, Window window, Atom state);
void AskNetWmState(Display* display, Window window, bool add, Atom first, Atom second = None);

} // namespace kolvi
#endif
