// SPDX-License-Identifier: MIT
#include "core/color/ColorCode.h"

#include "core/color/IntegerText.h"
#include "core/text/AsciiCase.h"

#include <algorithm>
#include <cstddef>

namespace kolvi {

namespace {

// Pairs a colour name with its value, which for system colours is a flagged index rather than RGB.
struct NamedColor {
    std::string_view name;
    TColor value;
};

// Puts the index in the low byte under SystemColorFlag, the layout ResolveColor reads back with
// `color & 0xFF`.
constexpr TColor SystemColor(unsigned index) {
    return SystemColorFlag | index;
}

// Sixteen fixed RGB colours, then the 25 system colours, then clNone, giving 42 entries. Lookup
// takes the first name that matches ignoring case, so names must stay distinct under that
// comparison.
constexpr std::array<NamedColor, 42> ColorNames = {{
    {"clBlack", MakeColor(0x00, 0x00, 0x00)},
    {"clMaroon", MakeColor(0x80, 0x00, 0x00)},
    {"clGreen", MakeColor(0x00, 0x80, 0x00)},
    {"clOlive", MakeColor(0x80, 0x80, 0x00)},
    {"clNavy", MakeColor(0x00, 0x00, 0x80)},
    {"clPurple", MakeColor(0x80, 0x00, 0x80)},
    {"clTeal", MakeColor(0x00, 0x80, 0x80)},
    {"clGray", MakeColor(0x80, 0x80, 0x80)},
    {"clSilver", MakeColor(0xC0, 0xC0, 0xC0)},
    {"clRed", MakeColor(0xFF, 0x00, 0x00)},
    {"clLime", MakeColor(0x00, 0xFF, 0x00)},
    {"clYellow", MakeColor(0xFF, 0xFF, 0x00)},
    {"clBlue", MakeColor(0x00, 0x00, 0xFF)},
    {"clFuchsia", MakeColor(0xFF, 0x00, 0xFF)},
    {"clAqua", MakeColor(0x00, 0xFF, 0xFF)},
    {"clWhite", MakeColor(0xFF, 0xFF, 0xFF)},
    // System colours, in the order of the platform's system-colour indices.
    {"clScrollBar", SystemColor(0)},
    {"clBackground", SystemColor(1)},
    {"clActiveCaption", SystemColor(2)},
    {"clInactiveCaption", SystemColor(3)},
    {"clMenu", SystemColor(4)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clMenuText", SystemColor(7)},
    {"clWindowText", SystemColor(8)},
    {"clCaptionText", SystemColor(9)},
    {"clActiveBorder", SystemColor(10)},
    {"clInactiveBorder", SystemColor(11)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnShadow", SystemColor(16)},
    {"clGrayText", SystemColor(17)},
    {"clBtnText", SystemColor(18)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clBtnHighlight", SystemColor(20)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clInfoText", SystemColor(23)},
    {"clInfoBk", SystemColor(24)},
    {"clNone", clNone},
}};

// Found at compile time from the table, so a longer name added later raises the limit by itself.
constexpr std::size_t LongestColorName =
    std::max_element(ColorNames.begin(), ColorNames.end(), [](const auto& a, const auto& b) {
        return a.name.size() < b.name.size();
    }) -> name.size();

// A pair goes through the program's integer reader with "0x" in front, so only
// two hexadecimal digits pass; anything else (blank, sign, 'x', NUL) gives -1.
int ReadPair(std::string_view text, std::size_t pos) {
    // Callers must ensure pos + 1 is inside the text; ParseColorCode's length checks cover every
    // pair offset it reads. The view is given length 4, so the array needs no terminator.
    const char digits[4] = {'0', 'x', text[pos], text[pos + 1]};
    return StrToIntDef(std::string_view(digits, 4), -1);
}

// Writes `value` only on a match and leaves it untouched otherwise.
bool FindColorName(std::string_view text, TColor& value) {
    // Long clipboard text can never be a name: bail out before comparing.
    if (text.size() > LongestColorName) {
        return false;
    }
    for (const NamedColor& named : ColorNames) {
        if (SameTextAscii(text, named.name)) {
            value = named.value;
            return true;
        }
    }
    return false;
}

// The mask keeps only the low nibble, so any value gives exactly one digit.
char HexDigitUpper(unsigned value) {
    return "0123456789ABCDEF"[value & 0xF];
}

// High nibble first, so 0xC8 appends "C8"; bits above the low byte do not appear.
void AppendHexByte(std::string& out, int value) {
    out += HexDigitUpper(static_cast<unsigned>(value) >> 4);
    out += HexDigitUpper(static_cast<unsigned>(value));
}

} // namespace

// The prefixes are tried in order '#', then "0x00", then plain. "#FF8000" and "0x000080FF" both
// give red 255, green 128, blue 0. A text that matches a branch but has a bad pair falls to the
// name lookup and not to a later branch. For example "#ABCDE" is only 6 long, so it takes the
// plain branch, "#A" fails there, and the text is then looked up as a name.
TColor ParseColorCode(std::string_view text, TColor fallback) {
    if (text.empty()) {
        return fallback;
    }
    int red = -1;
    int green = -1;
    int blue = -1;
    if (text.size() >= 7 && text[0] == '#') {
        red = ReadPair(text, 1);
        green = ReadPair(text, 3);
        blue = ReadPair(text, 5);
    } else if (text.size() >= 10 && text.starts_with("0x00")) {
        blue = ReadPair(text, 4);
        green = ReadPair(text, 6);
        red = ReadPair(text, 8);
    } else if (text.size() >= 6) {
        red = ReadPair(text, 0);
        green = ReadPair(text, 2);
        blue = ReadPair(text, 4);
    }
    // Short names such as "clRed" match no branch at all, leave every component at -1, and land
    // here as well.
    if (red < 0 || green < 0 || blue < 0) {
        TColor named = 0;
        return FindColorName(text, named) ? named : fallback;
    }
    return MakeColor(red, green, blue);
}

// The storage form is the "#RRGGBB" entry, so storing and copying share one formatter.
std::string FormatColorCode(TColor color) {
    return ColorCodeEntries(color)[0];
}

// SplitRGB resolves system colours through the current table first, so the entries show real RGB.
// clNone has no system flag, so it formats from its low three bytes, which gives "#FFFFFF".
std::array<std::string, 3> ColorCodeEntries(TColor color) {
    const RGB rgb = SplitRGB(color);
    std::string rrggbb;
    rrggbb.reserve(6);
    AppendHexByte(rrggbb, rgb.r);
    AppendHexByte(rrggbb, rgb.g);
    AppendHexByte(rrggbb, rgb.b);
    // Blue, green, red: the reverse of the plain form, and the exact layout ParseColorCode's
    // "0x00" branch reads back.
    std::string value = "0x00";
    AppendHexByte(value, rgb.b);
    AppendHexByte(value, rgb.g);
    AppendHexByte(value, rgb.r);
    return {"#" + rrggbb, rrggbb, value};
}

} // namespace kolvi
