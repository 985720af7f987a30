// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kolvi {

// Every command, by the name it goes by everywhere; the picker's list first,
// then the ruler's, then the option window's. A name the compiler does not
// know is no command.
enum class ActionId : std::uint8_t {
    ActionEditColorPaste,
    ActionEditColorCopy,
    ActionEditReverse,
    ActionEditRuler,
    ActionEditCursorColor,
    ActionEditMinimize,
    ActionEditClose,
    ActionOptionTool,
    ActionOptionSub,
    ActionOptionLowerCase,
    ActionOptionStayOnTop,
    ActionOptionMinimizeHide,
    ActionOptionRulerRun,
    ActionOptionMutex,
    ActionOptionMainMode0,
    ActionOptionMainMode1,
    ActionOptionMainMode2,
    ActionHelpReadme,
    ActionHelpOnline,
    ActionRulerPicker,
    ActionRulerStayOnTop,
    ActionRulerMainColor,
    ActionRulerClear,
    ActionRulerCursorMark,
    ActionRulerCursorSize,
    ActionRulerUp,
    ActionRulerDown,
    ActionRulerLeft,
    ActionRulerRight,
    ActionRulerHUp,
    ActionRulerHDown,
    ActionRulerVUp,
    ActionRulerVDown,
    ActionSubFavorite,
    ActionSubRecent,
    ActionSubEdit,
    ActionSubToClipboard,
    ActionSubApply,
    ActionSubAdd,
    ActionSubDelete,
    ActionSubUp,
    ActionSubDown,
    ActionSubTestFont,
    ActionSubTestBack,
};
inline constexpr std::size_t ActionCount =
    static_cast<std::size_t>(ActionId::ActionSubTestBack) + 1;

// One command as designed: its id and name, category, caption (UTF-8, "&"
// marks the access key; both translated in the context "Actions"), default
// shortcut code and check state.
struct ActionSpec {
    ActionId id;
    const char* name;
    const char* category;
    const char* caption;
    std::uint16_t shortcut;
    bool checkable;
    bool checked;
};

std::span<const ActionSpec> MainActionSpecs();
std::span<const ActionSpec> RulerActionSpecs();
std::span<const ActionSpec> OptionActionSpecs();
const ActionSpec& SpecOf(ActionId id);

} // namespace kolvi
