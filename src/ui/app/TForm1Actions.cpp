// SPDX-License-Identifier: MIT
// Which handler each command runs: one row per action, beside the action table
// that gives the actions their names, captions and keys.
#include "ui/app/TForm1.h"

#include "ui/common/TKNAction.h"

#include <iterator>

namespace kolvi {

namespace {

// Pairs an action id with the handler its triggered signal runs. A null execute leaves that action
// connected to nothing, so it only carries a checked state that other code reads.
struct ActionHandler {
    ActionId action;
    // A pointer to a TForm1 member that takes no arguments; the connection calls it on this
    // window.
    void (TForm1::*execute)();
};

} // namespace

// Needs the actions to exist already, because Action(id) is dereferenced for every row with a
// handler. It must run only once: Qt accepts duplicate connections, so a second call would make
// every command run twice per trigger.
void TForm1::ConnectActionHandlers() {
    // Pointers to members are constant expressions, so the whole table is constexpr and the
    // static_asserts below can check it while compiling.
    static constexpr ActionHandler ActionHandlers[] = {
        {ActionId::ActionEditColorPaste, &TForm1::ActionEditColorPasteExecute},
        {ActionId::ActionEditColorCopy, &TForm1::ActionEditColorCopyExecute},
        {ActionId::ActionEditReverse, &TForm1::ActionEditReverseExecute},
        {ActionId::ActionEditRuler, &TForm1::ActionEditRulerExecute},
        {ActionId::ActionEditCursorColor, &TForm1::ActionEditCursorColorExecute},
        {ActionId::ActionEditMinimize, &TForm1::ActionEditMinimizeExecute},
        {ActionId::ActionEditClose, &TForm1::ActionEditCloseExecute},
        {ActionId::ActionOptionTool, &TForm1::ActionOptionToolExecute},
        {ActionId::ActionOptionSub, &TForm1::ActionOptionSubExecute},
        {ActionId::ActionOptionLowerCase, &TForm1::ActionOptionLowerCaseExecute},
        {ActionId::ActionOptionStayOnTop, &TForm1::ActionOptionStayOnTopExecute},
        {ActionId::ActionOptionMinimizeHide, nullptr}, // read when minimising
        {ActionId::ActionOptionRulerRun, nullptr},     // read at start
        {ActionId::ActionOptionMutex, &TForm1::ActionOptionMutexExecute},
        {ActionId::ActionOptionMainMode0, &TForm1::ActionOptionMainMode0Execute},
        {ActionId::ActionOptionMainMode1, &TForm1::ActionOptionMainMode1Execute},
        {ActionId::ActionOptionMainMode2, &TForm1::ActionOptionMainMode2Execute},
        {ActionId::ActionHelpReadme, &TForm1::ActionHelpReadmeExecute},
        {ActionId::ActionHelpOnline, &TForm1::ActionHelpOnlineExecute},
        {ActionId::ActionRulerPicker, &TForm1::ActionRulerPickerExecute},
        {ActionId::ActionRulerStayOnTop, &TForm1::ActionRulerStayOnTopExecute},
        {ActionId::ActionRulerMainColor, &TForm1::ActionRulerMainColorExecute},
        {ActionId::ActionRulerClear, &TForm1::ActionRulerClearExecute},
        {ActionId::ActionRulerCursorMark, &TForm1::ActionRulerCursorMarkExecute},
        {ActionId::ActionRulerCursorSize, &TForm1::ActionRulerCursorSizeExecute},
        {ActionId::ActionRulerUp, &TForm1::ActionRulerUpExecute},
        {ActionId::ActionRulerDown, &TForm1::ActionRulerDownExecute},
        {ActionId::ActionRulerLeft, &TForm1::ActionRulerLeftExecute},
        {ActionId::ActionRulerRight, &TForm1::ActionRulerRightExecute},
        {ActionId::ActionRulerHUp, &TForm1::ActionRulerHUpExecute},
        {ActionId::ActionRulerHDown, &TForm1::ActionRulerHDownExecute},
        {ActionId::ActionRulerVUp, &TForm1::ActionRulerVUpExecute},
        {ActionId::ActionRulerVDown, &TForm1::ActionRulerVDownExecute},
        {ActionId::ActionSubFavorite, &TForm1::ActionSubFavoriteExecute},
        {ActionId::ActionSubRecent, &TForm1::ActionSubRecentExecute},
        {ActionId::ActionSubEdit, &TForm1::ActionSubEditExecute},
        {ActionId::ActionSubToClipboard, &TForm1::ActionSubToClipboardExecute},
        {ActionId::ActionSubApply, &TForm1::ActionSubApplyExecute},
        {ActionId::ActionSubAdd, &TForm1::ActionSubAddExecute},
        {ActionId::ActionSubDelete, &TForm1::ActionSubDeleteExecute},
        {ActionId::ActionSubUp, &TForm1::ActionSubUpExecute},
        {ActionId::ActionSubDown, &TForm1::ActionSubDownExecute},
        {ActionId::ActionSubTestFont, &TForm1::ActionSubTestFontExecute},
        {ActionId::ActionSubTestBack, &TForm1::ActionSubTestBackExecute},
    };

    // One row per command, in the order of the ids: a command without a row
    // would do nothing and say nothing, so the build stops instead.
    static_assert(std::size(ActionHandlers) == ActionCount);
    // The lambda is evaluated at compile time and returns false when a row's id differs from its
    // index. Example: swap the first two rows and row 0 holds ActionEditColorCopy, whose value is
    // 1, not 0, so the build stops.
    static_assert([] {
        for (std::size_t i = 0; i < std::size(ActionHandlers); ++i) {
            if (static_cast<std::size_t>(ActionHandlers[i].action) != i) {
                return false;
            }
        }
        return true;
    }());
    // Rows with a null handler are skipped, which leaves those actions unconnected.
    for (const ActionHandler& handler : ActionHandlers) {
        if (handler.execute != nullptr) {
            // triggered(bool) is connected to a slot that takes no arguments, so Qt drops the
            // checked flag. The handler then reads isChecked() itself when it needs it. With this
            // as the receiver, the connection ends when the window is destroyed.
            connect(Action(handler.action), &QAction::triggered, this, handler.execute);
        }
    }
}

} // namespace kolvi
