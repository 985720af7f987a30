// SPDX-License-Identifier: MIT
#include "core/shell/Settings.h"

#include "core/color/ColorCode.h"
#include "core/shell/ActionTable.h"

#include <algorithm>
#include <stdexcept>

namespace kolvi {

namespace {

// The main window's designed position and outer size; the ruler rectangle's
// default size.
constexpr std::int32_t DesignLeft = 189;
constexpr std::int32_t DesignTop = 113;
constexpr std::int32_t DesignWidth = 417;
constexpr std::int32_t DesignHeight = 330;
// Positions and sizes beyond any desktop: a hand-edited file cannot make the
// window arithmetic overflow.
constexpr std::int32_t FarOut = 1 << 24;

// Builds the key table in the order LoadSettings reads it. That order matters: a row with a
// defaultTarget takes its default from a value already read. Ruler X and Y default to Form1Left
// and Form1Top, so they must come after the Position rows. Moved above them, SettingValues::Value
// would throw out_of_range during loading.
std::vector<SettingKey> BuildKeys() {
    using T = SettingType;
    using W = WindowValue;
    // Makes the row for an action's checked state, whose default is the checked flag in the
    // action's spec. No range is given; the range only applies to Integer rows.
    const auto check = [](const char* section, const char* name, ActionId action) {
        return SettingKey{section, name, T::Boolean, SettingTarget::CheckOf(action),
                          SpecOf(action).checked};
    };
    // Integer rows carry their own range, and a file value outside it loads clamped. For example,
    // Mode=5 loads as 2, and a negative Ruler W loads as 0.
    std::vector<SettingKey> keys = {
        {"Position", "x", T::Integer, W::Form1Left, DesignLeft, {}, -FarOut, FarOut},
        {"Position", "y", T::Integer, W::Form1Top, DesignTop, {}, -FarOut, FarOut},
        {"Position", "Mode", T::Integer, W::PickerMode, 0, {}, 0, 2},
        check("Options", "visible", ActionId::ActionOptionSub),
        check("Options", "lowercase", ActionId::ActionOptionLowerCase),
        check("Options", "window", ActionId::ActionOptionStayOnTop),
        check("Options", "task", ActionId::ActionOptionMinimizeHide),
        check("Options", "RulerRun", ActionId::ActionOptionRulerRun),
        check("Options", "Mutex", ActionId::ActionOptionMutex),
        {"Options", "FontName", T::String, W::CodeFontName, std::string("Terminal")},
        {"Options", "OutMode", T::Integer, W::OutMode, 0, {}, 0, 2},
        {"Options", "ColorStr", T::Color, W::CurrentColor, TColor{0x000000FF}},
        {"Design", "FontColor", T::Color, W::TestFontColor, clWindowText},
        {"Design", "BGColor", T::Color, W::TestBackColor, clWindow},
        {"Ruler", "X", T::Integer, W::RulerLeft, 0, W::Form1Left, -FarOut, FarOut},
        {"Ruler", "Y", T::Integer, W::RulerTop, 0, W::Form1Top, -FarOut, FarOut},
        {"Ruler", "W", T::Integer, W::RulerWidth, DesignWidth, {}, 0, FarOut},
        {"Ruler", "H", T::Integer, W::RulerHeight, DesignHeight, {}, 0, FarOut},
        check("Ruler", "StayOnTop", ActionId::ActionRulerStayOnTop),
        check("Ruler", "MainColor", ActionId::ActionRulerMainColor),
    };
    // Every command of the main and ruler lists keeps its shortcut.
    for (const auto specs : {MainActionSpecs(), RulerActionSpecs()}) {
        // Adds one Shortcut row per command, under "Action" and the spec's name, defaulting to the
        // spec's shortcut. Main commands come first, then ruler commands.
        for (const ActionSpec& spec : specs) {
            keys.push_back({"Action", spec.name, T::Shortcut, SettingTarget::ShortcutOf(spec.id),
                            spec.shortcut});
        }
    }
    return keys;
}

// The fallback must hold the alternative that matches key.type, otherwise std::get throws
// bad_variant_access.
SettingValue ReadValue(const IniFile& file, const SettingKey& key, const SettingValue& fallback) {
    switch (key.type) {
    case SettingType::Integer:
        // The clamp also applies to the fallback. For example, x=99999999 in the file loads as
        // FarOut, 16777216.
        return std::clamp(file.ReadInteger(key.section, key.name, std::get<std::int32_t>(fallback)),
                          key.minimum, key.maximum);
    case SettingType::Boolean:
        return file.ReadBool(key.section, key.name, std::get<bool>(fallback));
    case SettingType::String:
        return file.ReadString(key.section, key.name, std::get<std::string>(fallback));
    case SettingType::Color: {
        // The default text is the fallback's code as resolved now; an
        // unreadable text falls back to the colour itself.
        const TColor colour = std::get<TColor>(fallback);
        // The default text is the fallback formatted as a code, and the colour itself is passed as
        // ParseColorCode's own fallback.
        return ParseColorCode(file.ReadString(key.section, key.name, FormatColorCode(colour)),
                              colour);
    }
    case SettingType::Shortcut:
        // Only the low 16 bits are kept. For example, 65537 (0x10001) loads as 1, and -1 loads as
        // 65535.
        return static_cast<std::uint16_t>(
            file.ReadInteger(key.section, key.name, std::get<std::uint16_t>(fallback)) & 0xFFFF);
    }
    // Reached only when key.type holds a value outside the enumerators.
    throw std::logic_error("unknown setting type");
}

// Writes each type in the form ReadValue reads back: colours as code text, shortcuts as the
// decimal of their 16-bit code.
void WriteValue(IniFile& file, const SettingKey& key, const SettingValue& value) {
    switch (key.type) {
    case SettingType::Integer:
        file.WriteInteger(key.section, key.name, std::get<std::int32_t>(value));
        return;
    case SettingType::Boolean:
        file.WriteBool(key.section, key.name, std::get<bool>(value));
        return;
    case SettingType::String:
        file.WriteString(key.section, key.name, std::get<std::string>(value));
        return;
    case SettingType::Color:
        file.WriteString(key.section, key.name, FormatColorCode(std::get<TColor>(value)));
        return;
    case SettingType::Shortcut:
        file.WriteInteger(key.section, key.name, std::get<std::uint16_t>(value));
        return;
    }
}

} // namespace

// Built on the first call and shared by every later one.
const std::vector<SettingKey>& SettingsKeys() {
    static const std::vector<SettingKey> keys = BuildKeys();
    return keys;
}

void SettingValues::Set(SettingTarget target, SettingValue value) {
    // A second Set for the same target replaces the earlier value.
    values_.insert_or_assign(target, std::move(value));
}

// Throws for a target that was never Set, so a caller must hold a value for every target it asks
// about.
const SettingValue& SettingValues::Value(SettingTarget target) const {
    const auto found = values_.find(target);
    if (found == values_.end()) {
        throw std::out_of_range("a setting without a value");
    }
    return found->second;
}

SettingValues LoadSettings(const IniFile& file) {
    SettingValues values;
    for (const SettingKey& key : SettingsKeys()) {
        // Value throws if the default target has not been read yet, which is why the table's order
        // matters. When the file lacks Ruler X, it takes the window's x as just loaded and
        // clamped.
        const SettingValue& fallback =
            key.defaultTarget ? values.Value(*key.defaultTarget) : key.defaultValue;
        values.Set(key.target, ReadValue(file, key, fallback));
    }
    return values;
}

// Every table target must be in `values`, such as a set from LoadSettings, or Value throws
// part-way, after some keys are already written.
void SaveSettings(const SettingValues& values, IniFile& file) {
    for (const SettingKey& key : SettingsKeys()) {
        WriteValue(file, key, values.Value(key.target));
    }
}

} // namespace kolvi
