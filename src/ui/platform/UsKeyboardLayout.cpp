// SPDX-License-Identifier: MIT
// The US layout's shifted symbols: the layout assumed where none can be read.
#include "ui/platform/Backends.h"

#include <QKeyEvent>

#include <array>

namespace kolvi {

namespace {

struct ShiftedPair {
    int shifted;
    int plain;
};

// The symbols of Shift with the digits and punctuation keys of a US keyboard.
constexpr std::array<ShiftedPair, 21> UsShiftedKeys = {{
    {Qt::Key_Exclam, Qt::Key_1},
    {Qt::Key_At, Qt::Key_2},
    {Qt::Key_NumberSign, Qt::Key_3},
    {Qt::Key_Dollar, Qt::Key_4},
    {Qt::Key_Percent, Qt::Key_5},
    {Qt::Key_AsciiCircum, Qt::Key_6},
    {Qt::Key_Ampersand, Qt::Key_7},
    {Qt::Key_Asterisk, Qt::Key_8},
    {Qt::Key_ParenLeft, Qt::Key_9},
    {Qt::Key_ParenRight, Qt::Key_0},
    {Qt::Key_Underscore, Qt::Key_Minus},
    {Qt::Key_Plus, Qt::Key_Equal},
    {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
    {Qt::Key_BraceRight, Qt::Key_BracketRight},
    {Qt::Key_Colon, Qt::Key_Semicolon},
    {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
    {Qt::Key_Less, Qt::Key_Comma},
    {Qt::Key_Greater, Qt::Key_Period},
    {Qt::Key_Question, Qt::Key_Slash},
    {Qt::Key_Bar, Qt::Key_Backslash},
    {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
}};

} // namespace

int UsUnshiftedKey(int key) {
    for (const ShiftedPair& pair : UsShiftedKeys) {
        if (pair.shifted == key) {
            return pair.plain;
        }
    }
    return 0;
}

namespace {

class UsKeyboardLayout final : public KeyboardLayout {
  public:
    int UnshiftedKey(const QKeyEvent& event) const override { return UsUnshiftedKey(event.key()); }
};

} // namespace

std::unique_ptr<KeyboardLayout> CreateUsKeyboardLayout() {
    return std::make_unique<UsKeyboardLayout>();
}

} // namespace kolvi
