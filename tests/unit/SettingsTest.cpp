// SPDX-License-Identifier: MIT
#include "core/shell/Settings.h"
#include "core/shell/ActionTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace kolvi {
namespace {

// A missing file yields an empty string here, so the failure shows up at the comparison that
// follows.
std::string ReadData(const char* name) {
    std::ifstream file(std::string(KOLVI_TEST_DATA_DIR) + "/settings/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

SettingValues Load(const std::string& bytes) {
    return LoadSettings(IniFile::Parse(bytes));
}

// Slots 5 and 8 are pinned before loading and reset afterwards, so the output does not depend on
// what those slots held and later tests start from the reset state. Loading an empty file gives
// every default (ruler at 189/113, colour 0x000000FF). Saving into an empty IniFile must match
// first-run.ini byte for byte.
TEST(Settings, AFirstRunWritesEveryKeyInOrderWithTheDefaults) {
    ResetSystemColors();
    SetSystemColor(5, MakeColor(255, 255, 255));
    SetSystemColor(8, MakeColor(0, 0, 0));
    const SettingValues loaded = Load("");
    EXPECT_EQ(loaded.Get<std::int32_t>(WindowValue::RulerLeft), 189);
    EXPECT_EQ(loaded.Get<std::int32_t>(WindowValue::RulerTop), 113);
    EXPECT_EQ(loaded.Get<TColor>(WindowValue::CurrentColor), 0x000000FFu);
    IniFile file;
    SaveSettings(loaded, file);
    EXPECT_EQ(file.Serialize(), ReadData("first-run.ini"));
    ResetSystemColors();
}

// The lambdas widen ints, bools, shortcut codes and colours to long long, so one table can compare
// them all. Out-of-range values are clamped (Mode 7 becomes 2, OutMode -1 becomes 0), and a
// shortcut keeps its low 16 bits: 123456 & 0xFFFF = 57920. Ruler X has no entry of its own and
// takes the x value already read, 300.
TEST(Settings, OddEntriesGiveDefaultsClampsAndFallbacks) {
    const SettingValues s = Load(ReadData("odd-entries.ini"));
    const auto integer = [&](WindowValue value) -> long long { return s.Get<std::int32_t>(value); };
    const auto check = [&](ActionId action) -> long long {
        return s.Get<bool>(SettingTarget::CheckOf(action));
    };
    const auto shortcut = [&](ActionId action) -> long long {
        return s.Get<std::uint16_t>(SettingTarget::ShortcutOf(action));
    };
    const auto colour = [&](WindowValue value) -> long long { return s.Get<TColor>(value); };
    struct Row {
        const char* name;
        long long actual;
        long long expected;
    };
    const Row rows[] = {
        {"x found as X despite 'x = 250'", integer(WindowValue::Form1Left), 300},
        {"y in hexadecimal", integer(WindowValue::Form1Top), 0x20},
        {"Mode 7 clamped", integer(WindowValue::PickerMode), 2},
        {"OutMode -1 clamped", integer(WindowValue::OutMode), 0},
        {"lowercase as hexadecimal 1", check(ActionId::ActionOptionLowerCase), true},
        {"Mutex off", check(ActionId::ActionOptionMutex), false},
        {"unparsable ColorStr gives red", colour(WindowValue::CurrentColor), 0x000000FF},
        {"colour name", colour(WindowValue::TestFontColor), 0x000000FF},
        {"other notation", colour(WindowValue::TestBackColor), 0x00FF0000},
        {"ruler X defaults to x as read", integer(WindowValue::RulerLeft), 300},
        {"ruler W defaults to the designed width", integer(WindowValue::RulerWidth), 417},
        {"shortcut 0 removes it", shortcut(ActionId::ActionEditReverse), 0},
        {"shortcut in hexadecimal", shortcut(ActionId::ActionEditColorCopy), 0x4043},
        {"shortcut keeps 16 bits", shortcut(ActionId::ActionRulerClear), 123456 & 0xFFFF},
        {"missing shortcut keeps the default", shortcut(ActionId::ActionEditColorPaste), 24662},
        {"missing boolean keeps the default", check(ActionId::ActionOptionMinimizeHide), true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.actual, row.expected) << row.name;
    }
    EXPECT_EQ(s.Get<std::string>(WindowValue::CodeFontName), " DejaVu Sans Mono")
        << "values are never trimmed";
}

// The hand comment and the orphan "stray=" line disappear. "x = 250" stays as its own line because
// its key is "x ", while the X entry becomes x=111 in place. y, read from hexadecimal, is written
// back as decimal 32. Reloading the written text must give back exactly the values saved.
TEST(Settings, SavingKeepsUnknownEntriesAndRewritesTheRestInPlace) {
    IniFile file = IniFile::Parse(ReadData("odd-entries.ini"));
    SettingValues s = LoadSettings(file);
    s.Set(WindowValue::Form1Left, std::int32_t{111});
    s.Set(SettingTarget::CheckOf(ActionId::ActionOptionLowerCase), true);
    SaveSettings(s, file);
    const std::string written = file.Serialize();
    EXPECT_EQ(written.find("; written by hand"), std::string::npos);
    EXPECT_EQ(written.find("stray="), std::string::npos);
    EXPECT_NE(written.find("[position]\r\nx = 250\r\nx=111\r\ny=32\r\nMode=2\r\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("[Extra]\r\nkept=yes\r\n"), std::string::npos);
    EXPECT_NE(written.find("ColorStr=#FF0000\r\n"), std::string::npos);
    EXPECT_NE(written.find("FontColor=#FF0000\r\nBGColor=#0000FF\r\n"), std::string::npos);
    // Sections missing from the file come after all others.
    EXPECT_LT(written.find("[Action]"), written.find("[Ruler]"));
    EXPECT_EQ(LoadSettings(IniFile::Parse(written)), s);
}

// A key's defaultTarget is checked only against targets inserted earlier in this loop, so a key
// may only default to one listed before it. The expected count is 20 window values plus one key
// per main action and one per ruler action.
TEST(Settings, EveryKeyHasOneTargetAndADefaultOfItsType) {
    std::set<SettingTarget> targets;
    for (const SettingKey& key : SettingsKeys()) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(targets.insert(key.target).second) << "one key per target";
        // The key's type enum, used as an index, must equal the index of the variant alternative
        // its default holds.
        const std::size_t expected = static_cast<std::size_t>(key.type);
        const std::size_t held = key.defaultValue.index();
        // The variant's alternatives follow the order of the types.
        EXPECT_EQ(held, expected);
        if (key.defaultTarget) {
            EXPECT_TRUE(targets.contains(*key.defaultTarget)) << "defaults to a key read before";
        }
    }
    EXPECT_EQ(SettingsKeys().size(), 20u + MainActionSpecs().size() + RulerActionSpecs().size());
}

} // namespace
} // namespace kolvi
