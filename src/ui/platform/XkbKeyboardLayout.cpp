// SPDX-License-Identifier: MIT
// The keyboard layout the X server holds, read with XKB; keys it cannot tell
// are read as on a US layout.
#include "ui/platform/Backends.h"

#include "ui/platform/PlatformConfig.h"

#include <QGuiApplication>
#include <QKeyEvent>

#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace kolvi {

namespace {

#if KOLVI_HAVE_X11 && QT_CONFIG(xcb)
int LayoutUnshiftedKey(const QKeyEvent& event) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr || event.nativeScanCode() == 0 ||
        event.nativeScanCode() > 255) {
        return 0;
    }
    // Asked afresh: Xlib's own copy of the keymap is not told when the layout
    // is loaded anew, as Qt reads the events.
    XkbDescPtr keyboard =
        XkbGetMap(x11->display(), XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (keyboard == nullptr) {
        return 0;
    }
    const auto keycode = static_cast<KeyCode>(event.nativeScanCode());
    KeySym symbol = NoSymbol;
    if (keycode >= keyboard->min_key_code && keycode <= keyboard->max_key_code) {
        // The group (layout) in use is part of the key's state.
        const int groups = XkbKeyNumGroups(keyboard, keycode);
        int group = static_cast<int>((event.nativeModifiers() >> 13) & 3);
        if (group >= groups) {
            group = 0;
        }
        if (groups > 0) {
            symbol = XkbKeySymEntry(keyboard, keycode, 0, group);
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    // Printable ASCII keysyms are their characters; Qt keys of letters are upper case.
    if (symbol < 0x21 || symbol > 0x7E) {
        return 0;
    }
    return symbol >= 'a' && symbol <= 'z' ? static_cast<int>(symbol - 'a' + 'A')
                                          : static_cast<int>(symbol);
}
#else
int LayoutUnshiftedKey(const QKeyEvent&) {
    return 0;
}
#endif

class XkbKeyboardLayout final : public KeyboardLayout {
  public:
    int UnshiftedKey(const QKeyEvent& event) const override {
        if (const int key = LayoutUnshiftedKey(event); key != 0) {
            return key;
        }
        return UsUnshiftedKey(event.key());
    }
};

} // namespace

std::unique_ptr<KeyboardLayout> CreateXkbKeyboardLayout() {
    return std::make_unique<XkbKeyboardLayout>();
}

} // namespace kolvi
