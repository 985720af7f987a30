// SPDX-License-Identifier: MIT
#include "core/lists/ColorList.h"
#include "core/lists/ColorLines.h"
#include "core/text/AnsiText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kolvi {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// The file is read in binary mode so CR bytes and zero bytes reach the loader unchanged.
std::string ReadData(const char* name) {
    std::ifstream file(std::string(KOLVI_TEST_DATA_DIR) + "/lists/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Load parses file bytes into ColorLines and returns the lines. Written goes the other way, so
// Load(Written(x)) is a round trip.
Lines Load(std::string bytes) {
    return ColorLines::FromFileText(std::move(bytes)).Strings();
}

std::string Written(const Lines& lines) {
    return ColorLines::FromLines(lines).FileText();
}

TEST(ColorList, TheEdgeCaseFileLoadsAsTwoEntriesAndIsWrittenBackAsDescribed) {
    const Lines lines = Load(ReadData("edge-cases.dat"));
    ASSERT_EQ(lines, (Lines{"#FF0000red", "#12345Gbad"}));
    EXPECT_EQ(ColorListLineColor(lines[0]), MakeColor(255, 0, 0));
    EXPECT_EQ(ColorListLineName(lines[0]), "red");
    // A line whose hex digits do not parse, such as "12345G", still loads and keeps its name; only
    // its colour falls back to clWindow.
    EXPECT_EQ(ColorListLineColor(lines[1]), clWindow) << "bad digits show in the window colour";
    EXPECT_EQ(ColorListLineName(lines[1]), "bad");
    EXPECT_EQ(Written(lines), ReadData("edge-cases.written.dat"));
    // An empty list writes zero bytes, not a lone line break.
    EXPECT_EQ(Written({}), "") << "no favourites: an empty file";
    // Only the code at the start of the line sets the colour; a second code later on belongs to
    // the name.
    EXPECT_EQ(ColorListLineColor("#00FF00 name with #FF0000 in it"), MakeColor(0, 255, 0));
}

TEST(ColorList, EveryLineEndAndAZeroByte) {
    const Lines expected = {"#000001one", "#000002two"};
    // CRLF, lone LF, lone CR, blank lines and a missing final break all give the same two lines. A
    // zero byte ends the text, so #000003three is never read.
    for (const std::string& text :
         {"#000001one\r\n#000002two\r\n"s, "#000001one\n#000002two"s, "#000001one\r#000002two\r"s,
          "#000001one\r\n\n\r#000002two"s, "#000001one\r\n#000002two\0#000003three\r\n"s}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Load(text), expected);
    }
    // A zero byte before the first line ends the text at once, so nothing loads.
    EXPECT_TRUE(Load("\0#000001one"s).empty());
    EXPECT_TRUE(Load("").empty());
}

TEST(ColorList, NamesInAnyCodePageComeBackByteForByte) {
    const std::string shiftJis = "#FF8000\x83\x49\x83\x8c\x83\x93\x83\x57"; // オレンジ in CP932
    const std::string utf8 = "#FF8000オレンジ";
    // Names are kept as raw bytes: both the CP932 line and the UTF-8 line survive a write and a
    // reload unchanged, and AnsiToUtf8 gives the same UTF-8 for each.
    const Lines lines = Load(Written({shiftJis, utf8}));
    EXPECT_EQ(lines, (Lines{shiftJis, utf8}));
    EXPECT_EQ(AnsiToUtf8(ColorListLineName(lines[0])), "オレンジ");
    EXPECT_EQ(AnsiToUtf8(ColorListLineName(lines[1])), "オレンジ");
    // A line of 7 bytes and a double-byte name of one character (8 bytes + 1).
    EXPECT_EQ(Load("#123456\r\n#123456\x82\xa0\r\n"), (Lines{"#123456\x82\xa0"}));
}

TEST(ColorList, EditsKeepEveryOtherLineAndSurviveThePackingOfTheBuffer) {
    // Trace: Insert gives one, added, two, three; Set makes it edited, added, two, three; Swap
    // gives edited, added, three, two; Remove leaves edited, three, two.
    ColorLines lines = ColorLines::FromFileText("#000001one\r\n#000002two\r\n#000003three\r\n");
    lines.Insert(1, "#0000AAadded");
    lines.Set(0, "#0000BBedited");
    lines.Swap(2, 3);
    lines.Remove(1);
    EXPECT_EQ(lines.Strings(), (Lines{"#0000BBedited", "#000003three", "#000002two"}));
    // Many edits of one row leave dead bytes behind until the buffer is packed.
    const std::string longName(1000, 'x');
    // Row 1 is overwritten 100 times with a 1007-byte line. The last write, i = 99, carries digit
    // 9.
    for (int i = 0; i < 100; ++i) {
        lines.Set(1, "#00000" + std::to_string(i % 10) + longName);
    }
    // FileText must hold only the live lines, each followed by CRLF, with none of the dead bytes
    // left by earlier writes.
    EXPECT_EQ(lines.FileText(), "#0000BBedited\r\n#000009" + longName + "\r\n#000002two\r\n");
}

TEST(ColorList, FolderEntriesAndTheirAccelerators) {
    // Inputs include a folder with a .dat name, a .txt file, a bare ".dat", and names that differ
    // only in case.
    std::vector<FolderEntry> entries = {{"b.DAT", false},     {"c.dat", true}, {"A.dat", false},
                                        {"notes.txt", false}, {".dat", false}, {"a.dat", false}};
    // Forty files named list00 to list39 are added, so with the four .dat files kept the result
    // has 44 names.
    for (int i = 0; i < 40; ++i) {
        entries.push_back(
            {"list" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".dat", false});
    }
    const std::vector<std::string> names = ColorListFileNames(entries);
    ASSERT_EQ(names.size(), 44u);
    // The order ignores case, so A.dat and a.dat sit together after ".dat" and before b.DAT.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{".dat", "A.dat", "a.dat", "b.DAT"}))
        << "ignoring case; a folder named c.dat is no list";
    // The title drops the folder and only the final ".dat", matched in any case, so
    // "web.colors.dat" keeps its inner dot.
    EXPECT_EQ(ColorListTitle("/p/Colors/b.DAT"), "b");
    EXPECT_EQ(ColorListTitle("web.colors.dat"), "web.colors");

    // Indexes 0 to 9 get their digit, 10 to 35 the letters a to z, and 36 on the full number; each
    // accelerator ends with a space.
    const std::vector<std::pair<int, std::string>> accels = {
        {0, "&0 "}, {9, "&9 "}, {10, "&a "}, {35, "&z "}, {36, "&36 "}, {39, "&39 "}};
    for (const auto& [index, accel] : accels) {
        EXPECT_EQ(ColorListAccel(index), accel) << index;
    }
}

} // namespace
} // namespace kolvi
