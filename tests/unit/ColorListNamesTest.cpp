// SPDX-License-Identifier: MIT
#include "core/lists/ColorListNames.h"
#include "core/lists/ColorLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvi {
namespace {

using namespace std::string_literals;

// The same word as OrangeUtf8, held as the raw CP932 bytes that a list file may already contain.
const std::string OrangeCp932 = "\x83\x49\x83\x8c\x83\x93\x83\x57"; // オレンジ
const std::string OrangeUtf8 = "オレンジ";

TEST(ColorListNames, ALineBreakOrAZeroByteInANameBecomesASpace) {
    // Each \r and each \n becomes its own space, so a CRLF turns into two spaces and the name can
    // no longer start a second list line.
    EXPECT_EQ(OneLineName("injected\r\n#0000FFsecond"), "injected  #0000FFsecond");
    // The s suffix keeps the embedded zero byte in the string, since a plain literal would end
    // there.
    EXPECT_EQ(OneLineName("a\rb\nc\0d"s), "a b c d");
    EXPECT_EQ(OneLineName(""), "");
}

TEST(ColorListNames, ANewNameTakesTheEncodingTheFileAlreadyUses) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::size_t except;
        std::string typed;
        std::string stored;
    };
    // none is an index past every list here, so no line is left out when the existing names are
    // checked.
    const std::size_t none = 99;
    // A typed UTF-8 name is stored in CP932 only when the list's non-ASCII names are all CP932 and
    // the name has a CP932 form. The row at except is skipped in that check. Line breaks become
    // spaces in either encoding.
    const Case cases[] = {
        {"Shift-JIS names: Shift-JIS",
         {"#000000" + OrangeCp932, "#000000plain"},
         none,
         OrangeUtf8,
         OrangeCp932},
        {"UTF-8 names: UTF-8", {"#000000" + OrangeUtf8}, none, OrangeUtf8, OrangeUtf8},
        {"only ASCII names: UTF-8", {"#000000plain"}, none, OrangeUtf8, OrangeUtf8},
        {"an empty list: UTF-8", {}, none, OrangeUtf8, OrangeUtf8},
        {"mixed names: UTF-8",
         {"#000000" + OrangeCp932, "#000000" + OrangeUtf8},
         none,
         OrangeUtf8,
         OrangeUtf8},
        {"no CP932 form: UTF-8", {"#000000" + OrangeCp932}, none, "😀", "😀"},
        {"the replaced row does not count",
         {"#000000" + OrangeCp932, "#000000x"},
         0,
         OrangeUtf8,
         OrangeUtf8},
        {"one line whatever the encoding",
         {"#000000" + OrangeCp932},
         none,
         OrangeUtf8 + "\n",
         OrangeCp932 + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EncodeColorListName(c.typed, ColorLines::FromLines(c.lines), c.except), c.stored);
    }
}

} // namespace
} // namespace kolvi
