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
// (no lock, no screen, the US layout, no tray host).
std::unique_ptr<InstanceChannel> CreateInstanceChannel();
// The desktop's instance channel whatever the environment says.
std::unique_ptr<InstanceChannel> CreatePlatformInstanceChannel();
ScreenSampler& TheScreenSampler();
const KeyboardLayout& TheKeyboardLayout();
std::unique_ptr<TrayHostWatch> CreateTrayHostWatch();

} // namespace kolvi
