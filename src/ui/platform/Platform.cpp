// SPDX-License-Identifier: MIT
#include "ui/platform/Platform.h"

#include "ui/platform/Backends.h"

#include <cstdlib>
#include <string_view>

namespace kolvi {

namespace {

// An unset variable reads as empty, the same as one set to the empty string, so neither chooses
// anything.
std::string_view Choice(const char* variable) {
    const char* choice = std::getenv(variable);
    return choice != nullptr ? std::string_view(choice) : std::string_view();
}

bool NullAsked(const char* variable) {
    return Choice(variable) == "null";
}

// "null" and "grab" win over the session: KOLVI_SCREEN_SAMPLE=grab still grabs under Wayland. An
// unknown value counts as unset, choosing the portal only in a Wayland session.
std::unique_ptr<ScreenSampler> CreateScreenSampler() {
    const std::string_view choice = Choice("KOLVI_SCREEN_SAMPLE");
    if (choice == "null") {
        return CreateNullScreenSampler();
    }
    if (choice == "grab") {
        return CreateGrabScreenSampler();
    }
    if (choice == "portal" || WaylandSession()) {
        return CreatePortalScreenSampler();
    }
    return CreateGrabScreenSampler();
}

} // namespace

// Either suffices: WAYLAND_DISPLAY set to anything non-empty, or XDG_SESSION_TYPE exactly
// "wayland".
bool WaylandSession() {
    return !Choice("WAYLAND_DISPLAY").empty() || Choice("XDG_SESSION_TYPE") == "wayland";
}

std::unique_ptr<InstanceChannel> CreateInstanceChannel() {
    return NullAsked("KOLVI_INSTANCE_CHANNEL") ? CreateNullInstanceChannel()
                                               : CreatePlatformInstanceChannel();
}

std::unique_ptr<InstanceChannel> CreatePlatformInstanceChannel() {
    // Always the Unix channel, even when KOLVI_INSTANCE_CHANNEL asks for null.
    return CreateUnixInstanceChannel();
}

ScreenSampler& TheScreenSampler() {
    // Made once, at the first call, and kept until exit; setting the variable afterwards changes
    // nothing.
    static const std::unique_ptr<ScreenSampler> sampler = CreateScreenSampler();
    return *sampler;
}

const KeyboardLayout& TheKeyboardLayout() {
    // Chosen once, like the sampler: "null" gives the US layout, any other value xkb's.
    static const std::unique_ptr<KeyboardLayout> layout =
        NullAsked("KOLVI_KEYBOARD_LAYOUT") ? CreateUsKeyboardLayout() : CreateXkbKeyboardLayout();
    return *layout;
}

std::unique_ptr<TrayHostWatch> CreateTrayHostWatch() {
    // Unlike the sampler and the layout, each call makes a new watch.
    return NullAsked("KOLVI_TRAY_HOST") ? CreateNullTrayHostWatch() : CreateX11TrayHostWatch();
}

} // namespace kolvi
