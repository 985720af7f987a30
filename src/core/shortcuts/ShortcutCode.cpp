// SPDX-License-Identifier: MIT
#include "core/shortcuts/ShortcutCode.h"

namespace kolvi {

namespace {

// Writes exactly `digits` upper-case hexadecimal digits, zero-padded, and drops any higher bits.
// For example, Hex(0x43, 4) gives "0043".
std::string Hex(unsigned value, int digits) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = Digits[value & 0xF];
    }
    return text;
}

} // namespace

std::string ShortcutToText(std::uint16_t code) {
    if (code == 0) {
        return {};
    }
    // For example, 0x1043 shows as "Code 0x1043", the form TextToShortcut reads back.
    if (code & ShortcutStrayBits) {
        return "Code 0x" + Hex(code, 4);
    }
    const std::string_view name = VirtualKeyNameOf(code & ShortcutKeyMask);
    // A key whose table name is empty shows its number instead, for example 0x6C as "Key 0x6C".
    const std::string key =
        name.empty() ? "Key 0x" + Hex(code & ShortcutKeyMask, 2) : std::string(name);
    std::string text;
    if (code & ShortcutShift) {
        text += "Shift+";
    }
    if (code & ShortcutCtrl) {
        text += "Ctrl+";
    }
    if (code & ShortcutAlt) {
        text += "Alt+";
    }
    text += key;
    return text;
}

} // namespace kolvi
