// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorValue.h"
#include "core/shell/ActionTable.h"
#include "core/shell/IniFile.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kolvi {

enum class SettingType {
    Integer,  // decimal text; read by the one integer reader, clamped to the key's range
    Boolean,  // "1" or "0"; read as any integer other than 0
    String,   // the rest of the line, as its bytes
    Color,    // "#RRGGBB" from the resolved colour; read as any colour code
    Shortcut, // a 16-bit shortcut code as decimal text; wider numbers keep their low 16 bits
};

// Integer: std::int32_t; Boolean: bool; String: std::string; Color: TColor;
// Shortcut: std::uint16_t.
using SettingValue = std::variant<std::int32_t, bool, std::string, TColor, std::uint16_t>;

// The values of the settings file that live in a window rather than in an
// action.
enum class WindowValue : std::uint8_t {
    Form1Left,
    Form1Top,
    PickerMode,
    CodeFontName,
    OutMode,
    CurrentColor,
    TestFontColor,
    TestBackColor,
    RulerLeft,
    RulerTop,
    RulerWidth,
    RulerHeight,
};

// Where a setting lives while kolvi runs: an action's checked state, an
// action's shortcut, or a value of a window.
struct SettingTarget {
    enum class Kind : std::uint8_t { Checked, Shortcut, Window };
    Kind kind;
    std::uint8_t index; // an ActionId, or a WindowValue for Kind::Window

    constexpr SettingTarget(WindowValue value)
        : kind(Kind::Window), index(static_cast<std::uint8_t>(value)) {}
    static constexpr SettingTarget CheckOf(ActionId action) { return {Kind::Checked, action}; }
    static constexpr SettingTarget ShortcutOf(ActionId action) { return {Kind::Shortcut, action}; }
    constexpr ActionId Action() const { return static_cast<ActionId>(index); }
    constexpr WindowValue Value() const { return static_cast<WindowValue>(index); }
    friend constexpr auto operator<=>(const SettingTarget&, const SettingTarget&) = default;

  private:
    constexpr SettingTarget(Kind of, ActionId action)
        : kind(of), index(static_cast<std::uint8_t>(action)) {}
};

// One key of the settings file.
struct SettingKey {
    std::string section;
    std::string name;
    SettingType type;
    SettingTarget target;
    // The value when the file has none that can be read: the designed value,
    // or, when `defaultTarget` is set, the value of that target as just read.
    SettingValue defaultValue;
    std::optional<SettingTarget> defaultTarget = {};
    std::int32_t minimum = std::numeric_limits<std::int32_t>::min();
    std::int32_t maximum = std::numeric_limits<std::int32_t>::max();
};

// Every key, in the order it is read and written. Adding a setting is one row
// here (and, for a value that is not an action's state, where it lives in
// the window that holds it).
const std::vector<SettingKey>& SettingsKeys();

// The settings by target.
class SettingValues {
  public:
    void Set(SettingTarget target, SettingValue value);
    const SettingValue& Value(SettingTarget target) const;
    template <class T> const T& Get(SettingTarget target) const {
        return std::get<T>(Value(target));
    }
    friend bool operator==(const SettingValues&, const SettingValues&) = default;

  private:
    std::map<SettingTarget, SettingValue> values_;
};

// Reads every key in order; what is missing or unreadable takes its default.
SettingValues LoadSettings(const IniFile& file);

// Writes every key in order, replacing entries in place and keeping what the
// file holds besides. `values` holds every target of the table.
void SaveSettings(const SettingValues& values, IniFile& file);

} // namespace kolvi
