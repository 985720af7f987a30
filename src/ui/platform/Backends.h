// SPDX-License-Identifier: MIT
#pragma once

// The back ends of each capability, for the factory in Platform.cpp only.
#include "ui/platform/InstanceChannel.h"
#include "ui/platform/KeyboardLayout.h"
#include "ui/platform/ScreenSampler.h"
#include "ui/platform/TrayHostWatch.h"

#include <memory>

namespace kolvi {

std::unique_ptr<InstanceChannel> CreateUnixInstanceChannel();
std::unique_ptr<InstanceChannel> CreateNullInstanceChannel();
// Grabs the screen through Qt (X11: any window's pixels).
std::unique_ptr<ScreenSampler> CreateGrabScreenSampler();
// Lets the user pick a point through the desktop portal (Wayland: any window).
std::unique_ptr<ScreenSampler> CreatePortalScreenSampler();
std::unique_ptr<ScreenSampler> CreateNullScreenSampler();
// The layout the X server holds, falling back to the US layout's symbols.
std::unique_ptr<KeyboardLayout> CreateXkbKeyboardLayout();
// The US layout's shifted symbols alone.
std::unique_ptr<KeyboardLayout> CreateUsKeyboardLayout();
std::unique_ptr<TrayHostWatch> CreateX11TrayHostWatch();
std::unique_ptr<TrayHostWatch> CreateNullTrayHostWatch();
// The US layout's shifted symbols, shared by the layouts; 0 for other keys.
int UsUnshiftedKey(int key);

} // namespace kolvi
