// SPDX-License-Identifier: MIT
#include "core/text/AnsiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvi {
namespace {

using namespace std::string_literals;

TEST(AnsiText, Utf8StaysAndEverythingElseIsReadAsCp932) {
    struct Row {
        const char* name;
        std::string bytes;
        std::string utf8;
    };
    // The s suffix keeps the embedded zero byte and what follows it in the std::string. Bytes that
    // do not decode are expected as the UTF-8 replacement character, not dropped.
    const std::vector<Row> rows = {
        {"ASCII", "Terminal", "Terminal"},
        {"UTF-8 Japanese", "ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック"},
        {"Shift-JIS Japanese", "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e",
         "ＭＳ Ｐゴシック"},
        {"half-width katakana in CP932", "\xB6\xD7\xB0", "ｶﾗｰ"},
        {"CP932 extension (NEC row 13)", "\x87\x40", "①"},
        {"byte that is no CP932 either", "a\x80z", "a\xEF\xBF\xBDz"},
        {"lead byte cut off at the end", "ab\x82", "ab\xEF\xBF\xBD"},
        {"zero byte kept", "a\0b"s, "a\0b"s},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AnsiToUtf8(row.bytes), row.utf8);
    }
}

// A prefix is decoded as the whole name is, and cut between characters only.
TEST(AnsiText, APrefixIsCutBetweenCharactersOfTheWholeNamesEncoding) {
    struct Row {
        const char* name;
        std::string bytes;
        std::size_t characters;
        std::string utf8;
        bool cut;
    };
    // characters counts decoded characters, not bytes. cut is true only when text beyond the limit
    // was dropped. So a row exactly at the limit, or one whose trailing lone byte becomes one
    // replacement character within it, reports false.
    const std::vector<Row> rows = {
        {"ASCII, shorter than the limit", "Navy", 8, "Navy", false},
        {"ASCII, exactly the limit", "Navy", 4, "Navy", false},
        {"ASCII, cut", "Navy blue", 4, "Navy", true},
        {"UTF-8 cut after a three-byte character", "ゴシック体", 2, "ゴシ", true},
        {"Shift-JIS cut after a two-byte character", "\x83\x53\x83\x56\x83\x62", 2, "ゴシ", true},
        {"Shift-JIS whose prefix alone would be valid UTF-8", "\xC3\xA9\x82\x6c", 1, "\xEF\xBE\x83",
         true},
        {"lead byte cut off at the end", "ab\x82", 3, "ab\xEF\xBF\xBD", false},
        {"a byte that is no trail, then a lead whose pair is read only with the byte after",
         "\x83\x31\x28\xEF\x83\xC2", 3, "\xEF\xBF\xBD\x31\x28", true},
        {"empty", "", 4, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AnsiPrefix prefix = AnsiToUtf8Prefix(row.bytes, row.characters);
        EXPECT_EQ(prefix.utf8, row.utf8);
        EXPECT_EQ(prefix.cut, row.cut);
    }
}

TEST(AnsiText, MalformedUtf8IsNotUtf8) {
    // Each sample must be rejected. The last pair also appears in the Shift-JIS rows above, so
    // text valid in that encoding is not taken for UTF-8.
    for (const std::string& bytes : {"\xC0\xAF"s, "\xE0\x80\xAF"s, "\xED\xA0\x80"s,
                                     "\xF4\x90\x80\x80"s, "\xE3\x81"s, "\xFF"s, "\x82\x6c"s}) {
        // PrintToString shows the bytes escaped in the trace, since raw bytes would not print
        // readably.
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_FALSE(IsValidUtf8(bytes));
    }
    // A mix of four-, three- and two-byte sequences must be accepted, so the rejections above are
    // not simply a refusal of all multibyte input.
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x8E\xA8 \xE3\x81\x82 \xC3\xA9"));
}

} // namespace
} // namespace kolvi
