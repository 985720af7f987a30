// SPDX-License-Identifier: MIT
#include "core/color/ColorCode.h"
#include "core/text/AsciiCase.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

namespace kolvi {
namespace {

using namespace std::string_literals;

// Not reachable by any code or name, so a row that falls back is unmistakable.
constexpr TColor Fallback = 0x7F00ABCDu;

// Shared by both parsing tests. expected is Fallback where ParseColorCode must reject the text and
// return its second argument unchanged.
struct ParseRow {
    const char* name;
    std::string text;
    TColor expected;
};

TEST(ColorCodeTest, ParsesTheThreeNotationsAndRejectsMalformedText) {
    // The hash and plain notations list red, green and blue in that order, while the value
    // notation 0x00563412 spells the number with blue in the high byte. All three rows therefore
    // expect the same colour.
    const TColor code123456 = MakeColor(0x12, 0x34, 0x56);
    // Only a fixed-length start is read: "#" and exactly six hex digits, six digits alone, or "0x"
    // with lower-case x and eight digits. Whatever follows is ignored, so text padded with zeros
    // while typing parses from its start: "#12345000000" reads as "#123450".
    const ParseRow rows[] = {
        {"hash, mixed case digits", "#1a2B3c", MakeColor(0x1A, 0x2B, 0x3C)},
        {"hash, trailing words ignored", "#123456 and more words", code123456},
        {"hash, trailing line break", "#123456\r\n", code123456},
        {"hash, bytes after NUL ignored", "#123456\0zz"s, code123456},
        {"plain digits", "123456", code123456},
        {"plain digits, trailing text", "123456789", code123456},
        {"value notation", "0x00563412", code123456},
        {"value notation, lower-case digits", "0x000000ff", MakeColor(0xFF, 0, 0)},
        {"value notation, trailing text", "0x00FFFFFF;", MakeColor(0xFF, 0xFF, 0xFF)},
        {"emptied combo with zeros appended", "000000", 0},
        {"partly typed code with zeros appended", "#12345000000", MakeColor(0x12, 0x34, 0x50)},
        {"hash and one digit with zeros appended", "#F000000", MakeColor(0xF0, 0, 0)},

        {"empty", "", Fallback},
        {"value without its 00", "0x563412", Fallback},
        {"upper-case X", "0X00563412", Fallback},
        {"value notation one byte short", "0x0056341", Fallback},
        {"value notation, bad digit", "0x0056341G", Fallback},
        {"hash, six characters", "#12345", Fallback},
        {"hash, five digits then line break", "#12345\n", Fallback},
        {"leading blank", " #123456", Fallback},
        {"five digits", "12345", Fallback},
        {"blank inside a pair", "#12 456", Fallback},
        {"sign inside a pair", "#+12345", Fallback},
        {"minus inside a pair", "#-1-1-1", Fallback},
        {"x inside a pair", "#x1x1x1", Fallback},
        {"dollar inside a pair", "#$1$1$1", Fallback},
        {"letter beyond F", "#1G3456", Fallback},
        {"letter beyond F, no prefix", "12345G", Fallback},
        {"NUL inside a pair",
         "#12\0"
         "456"s,
         Fallback},
        {"high bytes", "\xFF\xFE\xFD\xFC\xFB\xFA\xF9", Fallback},
        {"Shift-JIS text", "\x83\x4A\x83\x89\x81\x5B", Fallback},
        {"hash alone", "#", Fallback},
        {"double hash", "##123456", Fallback},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseColorCode(row.text, Fallback), row.expected);
    }
}

// A name matches only when it is the entire text, compared case-insensitively over ASCII letters
// alone. Unlike codes, nothing may follow a name, not even a line break or a NUL.
TEST(ColorCodeTest, ReadsColourNamesOnlyAsTheWholeText) {
    // 21 is the position of cl3DDkShadow in the system list of KnowsEveryColourName.
    const ParseRow rows[] = {
        {"all upper case", "CLRED", MakeColor(0xFF, 0, 0)},
        {"all lower case", "clbtnface", clBtnFace},
        {"none", "clNone", clNone},
        {"digit in the name", "CL3dDkShadow", SystemColorFlag | 21},
        {"leading blank", " clRed", Fallback},
        {"trailing line break", "clRed\n", Fallback},
        {"zeros appended while typing", "clRed000000", Fallback},
        {"one letter more", "clRedd", Fallback},
        {"one letter less", "clRe", Fallback},
        {"prefix alone", "cl", Fallback},
        {"with a hash", "#clRed", Fallback},
        {"NUL after the name", "clRed\0"s, Fallback},
        // 0x13 | 0x20 is '3': a case fold by bit trick would accept it.
        {"control byte folding onto a digit",
         "cl\x13"
         "DLight",
         Fallback},
        // 0xC1 with its top bit dropped is 'A': bytes above ASCII never fold.
        {"high byte in place of a letter", "cl\xC1qua", Fallback},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseColorCode(row.text, Fallback), row.expected);
    }
}

// Each of the 42 names is checked as listed, all upper-case and all lower-case.
TEST(ColorCodeTest, KnowsEveryColourName) {
    struct NameRow {
        const char* name;
        TColor value;
    };
    const NameRow plain[] = {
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
        {"clNone", clNone},
    };
    // Order matters: a system name's code is SystemColorFlag ORed with its index here, so
    // clScrollBar is SystemColorFlag | 0 and clBtnFace is SystemColorFlag | 15.
    const char* const system[] = {
        "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
        "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
        "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
        "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
        "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
        "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
        "clInfoBk",
    };
    // Compilation fails if a name is added to or removed from either list without the count being
    // updated.
    static_assert(std::size(plain) + std::size(system) == 42);
    auto check = [](const std::string& name, TColor value) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParseColorCode(name, Fallback), value);
        EXPECT_EQ(ParseColorCode(UpperCaseAscii(name), Fallback), value);
        EXPECT_EQ(ParseColorCode(LowerCaseAscii(name), Fallback), value);
    };
    for (const NameRow& row : plain) {
        check(row.name, row.value);
    }
    for (unsigned index = 0; index < std::size(system); ++index) {
        check(system[index], SystemColorFlag | index);
    }
}

// The system table is process-wide. It is reset first so that an earlier change cannot leak in,
// and again after the change so that later tests see the defaults.
TEST(ColorCodeTest, SystemColourNamesResolveThroughTheTableWhenFormatted) {
    ResetSystemColors();
    const TColor face = ParseColorCode("clBtnFace", Fallback);
    EXPECT_EQ(face, clBtnFace);
    EXPECT_EQ(FormatColorCode(face), "#ECE9D8");

    // 15 is clBtnFace's index in the system list, so this replaces the colour that face resolves
    // to. The parsed code itself still holds only the flagged index.
    SetSystemColor(15, MakeColor(0x01, 0x02, 0x03));
    EXPECT_EQ(FormatColorCode(face), "#010203");
    const std::array<std::string, 3> expected = {"#010203", "010203", "0x00030201"};
    // The entries resolve through the same table, and the value notation of 01, 02, 03 reverses to
    // 0x00030201.
    EXPECT_EQ(ColorCodeEntries(face), expected);
    ResetSystemColors();

    // clNone carries no flag: it formats as the white its low bytes spell.
    EXPECT_EQ(FormatColorCode(ParseColorCode("clNone", Fallback)), "#FFFFFF");
    // An index past the table resolves to black rather than reading beyond it.
    EXPECT_EQ(FormatColorCode(SystemColorFlag | 0xFF), "#000000");
}

// ColorCodeEntries gives the hash, plain and value notations in that order, in upper case, and
// FormatColorCode equals the first. Lower-casing an entry only touches the hex letters; the x is
// already lower case.
TEST(ColorCodeTest, EntriesFollowTheThreeNotations) {
    struct EntryRow {
        const char* name;
        TColor color;
        std::array<std::string, 3> upper;
        std::array<std::string, 3> lower;
    };
    const EntryRow rows[] = {
        {"pure red",
         MakeColor(0xFF, 0, 0),
         {"#FF0000", "FF0000", "0x000000FF"},
         {"#ff0000", "ff0000", "0x000000ff"}},
        {"distinct components",
         MakeColor(0x12, 0x34, 0x56),
         {"#123456", "123456", "0x00563412"},
         {"#123456", "123456", "0x00563412"}},
        {"letters in every place",
         MakeColor(0xAB, 0xCD, 0xEF),
         {"#ABCDEF", "ABCDEF", "0x00EFCDAB"},
         {"#abcdef", "abcdef", "0x00efcdab"}},
    };
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto entries = ColorCodeEntries(row.color);
        EXPECT_EQ(entries, row.upper);
        EXPECT_EQ(FormatColorCode(row.color), row.upper[0]);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(LowerCaseAscii(entries[i]), row.lower[i]);
        }
    }
}

// Each sampled colour and its complement must parse back from FormatColorCode and from each of its
// three entries in both cases. ASSERT stops the test at the first mismatch.
TEST(ColorCodeTest, EveryEntryParsesBackToItsColour) {
    // A stride prime to 2^24 walks colours with every digit in every position.
    for (TColor color = 0; color <= 0xFFFFFFu; color += 40'961u) {
        // Subtracting from 0xFFFFFF flips all 24 bits. For example 40961 is 0x00A001, and its
        // probe is 0xFF5FFE, so low digits in one probe are high in the other.
        for (const TColor probe : {color, 0xFFFFFFu - color}) {
            SCOPED_TRACE(FormatColorCode(probe));
            ASSERT_EQ(ParseColorCode(FormatColorCode(probe), Fallback), probe);
            for (const std::string& entry : ColorCodeEntries(probe)) {
                ASSERT_EQ(ParseColorCode(entry, Fallback), probe) << entry;
                ASSERT_EQ(ParseColorCode(LowerCaseAscii(entry), Fallback), probe) << entry;
            }
        }
    }
}

TEST(ColorCodeTest, CaseHelpersTouchOnlyAsciiLetters) {
    // The helpers work byte by byte: the 0x41 after a high byte is still folded, bytes above 0x7F
    // never are, and the neighbours of the letter ranges (@ [ ` {) stay as they are.
    const std::string mixed = "#aB\x83\x41z\xC1\xE1@[`{"s;
    EXPECT_EQ(LowerCaseAscii(mixed), "#ab\x83\x61z\xC1\xE1@[`{"s);
    EXPECT_EQ(UpperCaseAscii(mixed), "#AB\x83\x41Z\xC1\xE1@[`{"s);
    EXPECT_TRUE(SameTextAscii("#ff00Aa", "#FF00aA"));
    // Like 0xC1 and 0xE1 below, @ and ` differ only in the bit that separates upper- and
    // lower-case letters, so a bitwise fold would wrongly call them equal.
    EXPECT_FALSE(SameTextAscii("@", "`"));
    EXPECT_FALSE(SameTextAscii("\xC1", "\xE1"));
    // Texts of different lengths never match, even when one is a prefix of the other.
    EXPECT_FALSE(SameTextAscii("ab", "abc"));
}

TEST(ColorCodeTest, HugeClipboardTextParsesLikeItsStart) {
    // A 4 MiB tail (4 << 20 bytes of 'x') after a code must not change the result. A name still
    // fails because it must be the whole text, and the tail alone falls back.
    const std::string tail(4u << 20, 'x');
    EXPECT_EQ(ParseColorCode("#123456" + tail, Fallback), MakeColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ParseColorCode("0x00563412" + tail, Fallback), MakeColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ParseColorCode("clRed" + tail, Fallback), Fallback);
    EXPECT_EQ(ParseColorCode(tail, Fallback), Fallback);
}

} // namespace
} // namespace kolvi
