// SPDX-License-Identifier: MIT
#include "core/shortcuts/ShortcutCode.h"
#include "core/shell/ActionTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kolvi {
namespace {

// From the cases below, 0x2000 is Shift, 0x4000 Ctrl and 0x8000 Alt. Each named key is tried bare,
// with each single modifier, with Shift+Ctrl and with all three. Entries with an empty name are
// skipped.
TEST(ShortcutCode, EveryNamedKeyWithEveryModifierRoundTrips) {
    for (const VirtualKeyName& named : VirtualKeyNames) {
        if (named.name.empty()) {
            continue;
        }
        for (const int modifiers : {0, 0x2000, 0x4000, 0x8000, 0x6000, 0xE000}) {
            const auto code = static_cast<std::uint16_t>(modifiers | named.key);
            const std::string text = ShortcutToText(code);
            EXPECT_EQ(TextToShortcut(text), code) << text;
        }
    }
}

// Every non-zero code must give non-empty text that parses back to itself. ASSERT stops at the
// first failure instead of printing up to 65535 messages. Code 0 is left out because it maps to
// "".
TEST(ShortcutCode, EveryCodeReadsBackFromItsText) {
    for (int code = 1; code <= 0xFFFF; ++code) {
        const std::string text = ShortcutToText(static_cast<std::uint16_t>(code));
        ASSERT_FALSE(text.empty()) << code;
        ASSERT_EQ(TextToShortcut(text), code) << text;
    }
}

TEST(ShortcutCode, DefaultsRoundTripAndKeepTheCodesStoredSettingsHold) {
    // The option actions are included here as well as the main and ruler ones, so every default
    // shortcut must survive a round trip.
    for (const auto specs : {MainActionSpecs(), RulerActionSpecs(), OptionActionSpecs()}) {
        for (const ActionSpec& spec : specs) {
            EXPECT_EQ(TextToShortcut(ShortcutToText(spec.shortcut)), spec.shortcut) << spec.name;
        }
    }
    // Codes as settings files of earlier runs carry them.
    EXPECT_EQ(MainActionSpecs()[1].shortcut, 24643);   // Shift+Ctrl+C
    EXPECT_EQ(MainActionSpecs()[6].shortcut, 32883);   // Alt+F4
    EXPECT_EQ(RulerActionSpecs()[13].shortcut, 16422); // Ctrl+Up
}

// Modifier names are matched in any order and any case. A repeated modifier, a second key, blanks,
// a NUL or an unknown name gives 0. "Key 0x.." is accepted only for a key that has no name and
// fits in one byte, so "Key 0x41" and "Key 0xFFF" give 0. "Code 0x.." is accepted only when no
// modifier form can express the code, so "Code 0x1043" reads as 4163 while "Code 0x0043" and any
// Code with a modifier give 0.
TEST(ShortcutCode, TextToCode) {
    const std::vector<std::pair<std::string, std::uint16_t>> cases = {
        {"Shift+Ctrl+C", 0x6043},
        {"ctrl+SHIFT+c", 0x6043},
        {"Shift+1", 0x2031},
        {"Alt+F4", 0x8073},
        {"F24", 0x87},
        {"Num 5", 0x65},
        {"Alt+Num +", 0x806B},
        {"Shift+Num -", 0x206D},
        {"Ctrl+=", 0x40BB},
        {"Shift+\\", 0x20DC},
        {"Ctrl+:", 0x40E1},
        {"¥", 0xE6},
        {"Esc", 0x1B},
        {"PgDn", 0x22},
        // Malformed: no key, a key twice, a modifier twice, spaces, unknown names.
        {"", 0},
        {"Ctrl+", 0},
        {"Ctrl", 0},
        {"Ctrl+Ctrl+C", 0},
        {"Shift+Shift+A", 0},
        {"C+D", 0},
        {" C", 0},
        {"C ", 0},
        {"Shift+F25", 0},
        {"+", 0},
        {"Ctrl++", 0},
        {"Num", 0},
        {"Num 10", 0},
        {std::string("C\0", 2), 0},
        // The number forms, only where no name or modifier says it better.
        {"Key 0xFF", 0xFF},
        {"key 0xff", 0xFF},
        {"Shift+Key 0x00", 0x2000},
        {"Key 0x41", 0},
        {"Key 0xFFF", 0},
        {"Code 0x1043", 4163},
        {"Code 0x0043", 0},
        {"Shift+Code 0x1043", 0},
        {"無変換", 0x1D},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(TextToShortcut(text), code) << '"' << text << '"';
    }
}

// Modifiers are written in the order Shift, Ctrl, Alt. A key without a name is shown as "Key
// 0x.."; a code carrying other high bits, such as 0x1043 or 0xFFFF, is shown whole as "Code 0x..".
TEST(ShortcutCode, CodeToText) {
    const std::vector<std::pair<std::uint16_t, std::string>> cases = {
        {0, ""},
        {0x6043, "Shift+Ctrl+C"},
        {0xE041, "Shift+Ctrl+Alt+A"},
        {0x2031, "Shift+1"},
        {0x60, "Num 0"},
        {0x6F, "Num /"},
        {0xE3, "@"},
        // Keys without a name and codes no key makes show as what they are.
        {0x2000, "Shift+Key 0x00"},
        {0x6C, "Key 0x6C"},
        {0xFF, "Key 0xFF"},
        {0xE2, "Key 0xE2"},
        {0x40FF, "Ctrl+Key 0xFF"},
        {4163, "Code 0x1043"},
        {65535, "Code 0xFFFF"},
        {12, "Clear"},
        {93, "Menu"},
        {0x401C, "Ctrl+変換"},
        {0xF3, "半角/全角"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(ShortcutToText(code), text) << code;
    }
}

} // namespace
} // namespace kolvi
