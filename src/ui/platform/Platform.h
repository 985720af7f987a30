// SPDX-License-Identifier: MIT
#pragma once

#include "ui/platform/InstanceChannel.h"
#include "ui/platform/KeyboardLayout.h"
#include "ui/platform/ScreenSampler.h"
#include "ui/platform/TrayHostWatch.h"

#include <memory>

namespace kolvi {

// What kolvi's windows need of the platform, one capability each, with the
// back end this desktop offers. Each is chosen here and nowhere else; for
// tests, KOLVI_INSTANCE_CHANNEL, KOLVI_SCREEN_SAMPLE, KOLVI_KEYBOARD_LAYOUT
// and KOLVI_TRAY_HOST set to "null" choose the back end that does nothing
// (no lock, no screen, the US layout, no tray host). KOLVI_SCREEN_SAMPLE
// also takes "grab" (the X11 grab) and "portal" (the desktop portal), which
// otherwise a Wayland session chooses.
std::unique_ptr<InstanceChannel> CreateInstanceChannel();
// The desktop's instance channel whatever the environment says.
std::unique_ptr<InstanceChannel> CreatePlatformInstanceChannel();
ScreenSampler& TheScreenSampler();
// A Wayland session, where kolvi runs through XWayland: X11 sees the screen
// and the pointer only over X11 windows.
bool WaylandSession();
const KeyboardLayout& TheKeyboardLayout();
std::unique_ptr<TrayHostWatch> CreateTrayHostWatch();

} // namespace kolvi
