// SPDX-License-Identifier: MIT
#include "core/lists/ColorHistory.h"

#include "core/color/ColorCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvi {
namespace {

using Lines = std::vector<std::string>;

// Code(i) makes a colour whose first component is i, so i from 0 to 16 gives 17 different codes in
// the form FormatColorCode writes.
std::string Code(int i) {
    return FormatColorCode(MakeColor(i, 0x10, 0x20));
}

TEST(ColorHistoryTest, StoresTheUpperCaseCodeTwiceNewestFirst) {
    ColorHistory history;
    EXPECT_TRUE(history.Lines().empty());
    history.AddToHistory("#ff0000");
    history.AddToHistory("#00Ff00");
    // Each stored line is the code upper-cased and written twice, and the newest copy comes first,
    // so "#00Ff00" is stored as "#00FF00#00FF00" ahead of the red line.
    EXPECT_EQ(history.Lines(), (Lines{"#00FF00#00FF00", "#FF0000#FF0000"}));
}

TEST(ColorHistoryTest, ACopiedColourAppearsOnceAtTheFront) {
    struct Row {
        const char* name;
        std::vector<std::string> copies;
        Lines expected;
    };
    // A code matching a held line, whatever its case, moves that line to the front and adds no
    // second line; the upper-case form of the newest copy is what gets stored.
    const Row rows[] = {
        {"same colour twice", {"#FF0000", "#FF0000"}, {"#FF0000#FF0000"}},
        {"same colour in the other case", {"#abcdef", "#ABCDEF"}, {"#ABCDEF#ABCDEF"}},
        {"older copy moves to the front",
         {"#FF0000", "#00FF00", "#0000FF", "#ff0000"},
         {"#FF0000#FF0000", "#0000FF#0000FF", "#00FF00#00FF00"}},
        {"newest copied again",
         {"#FF0000", "#00FF00", "#00FF00"},
         {"#00FF00#00FF00", "#FF0000#FF0000"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ColorHistory history;
        for (const std::string& code : row.copies) {
            history.AddToHistory(code);
        }
        EXPECT_EQ(history.Lines(), row.expected);
    }
}

TEST(ColorHistoryTest, KeepsTheNewestSixteen) {
    ColorHistory history;
    for (int i = 0; i < 17; ++i) {
        history.AddToHistory(Code(i));
    }
    ASSERT_EQ(history.Lines().size(), ColorHistory::Capacity);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(history.Lines()[static_cast<std::size_t>(k)], Code(16 - k) + Code(16 - k));
    }

    // Copying a colour still held reorders a full history without losing another line.
    history.AddToHistory(Code(1));
    ASSERT_EQ(history.Lines().size(), ColorHistory::Capacity);
    EXPECT_EQ(history.Lines().front(), Code(1) + Code(1));
    // Code(1) was the last line and moves to the front, so the line before it, Code(2), becomes
    // the last while the count stays at Capacity.
    EXPECT_EQ(history.Lines().back(), Code(2) + Code(2));
}

} // namespace
} // namespace kolvi
