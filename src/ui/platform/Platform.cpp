// SPDX-License-Identifier: MIT
#include "ui/platform/Platform.h"

#include "ui/platform/Backends.h"

#include <cstdlib>
#include <string_view>

namespace kolvi {

namespace {

bool NullAsked(const char* variable) {
    const char* choice = std::getenv(variable);
    return choice != nullptr && std::string_view(choice) == "null";
}

} // namespace

std::unique_ptr<InstanceChannel> CreateInstanceChannel() {
    return NullAsked("KOLVI_INSTANCE_CHANNEL") ? CreateNullInstanceChannel()
                                               : CreatePlatformInstanceChannel();
}

std::unique_ptr<InstanceChannel> CreatePlatformInstanceChannel() {
    return CreateUnixInstanceChannel();
}

ScreenSampler& TheScreenSampler() {
    static const std::unique_ptr<ScreenSampler> sampler =
        NullAsked("KOLVI_SCREEN_SAMPLE") ? CreateNullScreenSampler() : CreateGrabScreenSampler();
    return *sampler;
}

const KeyboardLayout& TheKeyboardLayout() {
    static const std::unique_ptr<KeyboardLayout> layout =
        NullAsked("KOLVI_KEYBOARD_LAYOUT") ? CreateUsKeyboardLayout() : CreateXkbKeyboardLayout();
    return *layout;
}

std::unique_ptr<TrayHostWatch> CreateTrayHostWatch() {
    return NullAsked("KOLVI_TRAY_HOST") ? CreateNullTrayHostWatch() : CreateX11TrayHostWatch();
}

} // namespace kolvi
