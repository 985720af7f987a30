// SPDX-License-Identifier: MIT
#include "core/shell/ActionTable.h"

#include "core/shortcuts/ShortcutCode.h"
#include "core/text/Translatable.h"

#include <array>

namespace kolvi {

namespace {

// The picker's commands, one row per id from ActionEditColorPaste through ActionHelpOnline, in the
// enum's order, which SpecOf depends on. The array's size is deduced from its rows, so adding or
// removing a row changes MainActions.size() and, with it, every index SpecOf computes for the two
// later tables. Each row gives the id, name, category, caption, default shortcut, checkable flag
// and checked flag. The three MainMode rows are all checkable, and only the first of them starts
// checked. Rows with 0 in the shortcut field make no DefaultShortcut call.
constexpr std::array MainActions = {
    ActionSpec{ActionId::ActionEditColorPaste, "ActionEditColorPaste",
               KOLVI_TRANSLATE_NOOP("Actions", "編集"),
               KOLVI_TRANSLATE_NOOP("Actions", "色の貼り付け(&P)"), DefaultShortcut("Shift+Ctrl+V"),
               false, false},
    ActionSpec{ActionId::ActionEditColorCopy, "ActionEditColorCopy",
               KOLVI_TRANSLATE_NOOP("Actions", "編集"),
               KOLVI_TRANSLATE_NOOP("Actions", "色のコピー(&C)"), DefaultShortcut("Shift+Ctrl+C"),
               false, false},
    ActionSpec{ActionId::ActionEditReverse, "ActionEditReverse",
               KOLVI_TRANSLATE_NOOP("Actions", "編集"), KOLVI_TRANSLATE_NOOP("Actions", "反転(&I)"),
               DefaultShortcut("Ctrl+I"), false, false},
    ActionSpec{ActionId::ActionEditRuler, "ActionEditRuler",
               KOLVI_TRANSLATE_NOOP("Actions", "編集"),
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラーモード(&R)"), DefaultShortcut("Ctrl+R"),
               false, false},
    ActionSpec{ActionId::ActionEditCursorColor, "ActionEditCursorColor",
               KOLVI_TRANSLATE_NOOP("Actions", "編集"),
               KOLVI_TRANSLATE_NOOP("Actions", "カーソル位置からカラーコードを取得(&S)"),
               DefaultShortcut("Ctrl+S"), false, false},
    ActionSpec{ActionId::ActionEditMinimize, "ActionEditMinimize",
               KOLVI_TRANSLATE_NOOP("Actions", "編集"),
               KOLVI_TRANSLATE_NOOP("Actions", "最小化(&M)"), DefaultShortcut("Esc"), false, false},
    ActionSpec{
        ActionId::ActionEditClose, "ActionEditClose", KOLVI_TRANSLATE_NOOP("Actions", "編集"),
        KOLVI_TRANSLATE_NOOP("Actions", "閉じる(&X)"), DefaultShortcut("Alt+F4"), false, false},
    ActionSpec{ActionId::ActionOptionTool, "ActionOptionTool",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "ショートカットカスタマイズ(&E)..."),
               DefaultShortcut("F9"), false, false},
    ActionSpec{
        ActionId::ActionOptionSub, "ActionOptionSub", KOLVI_TRANSLATE_NOOP("Actions", "設定"),
        KOLVI_TRANSLATE_NOOP("Actions", "オプション(&O)"), DefaultShortcut("Ctrl+D"), true, false},
    ActionSpec{ActionId::ActionOptionLowerCase, "ActionOptionLowerCase",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "小文字アルファベット(&L)"), 0, true, false},
    ActionSpec{ActionId::ActionOptionStayOnTop, "ActionOptionStayOnTop",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "常に手前に表示(&A)"), 0, true, false},
    ActionSpec{ActionId::ActionOptionMinimizeHide, "ActionOptionMinimizeHide",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "最小化時にタスクトレイへ格納(&N)"), 0, true, true},
    ActionSpec{ActionId::ActionOptionRulerRun, "ActionOptionRulerRun",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラーモードで起動(&R)"), 0, true, false},
    ActionSpec{ActionId::ActionOptionMutex, "ActionOptionMutex",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "二重起動禁止(&M)"), 0, true, true},
    ActionSpec{ActionId::ActionOptionMainMode0, "ActionOptionMainMode0",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "フルカラー(&F)"), DefaultShortcut("F1"), true,
               true},
    ActionSpec{ActionId::ActionOptionMainMode1, "ActionOptionMainMode1",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"),
               KOLVI_TRANSLATE_NOOP("Actions", "&Webセーフカラー"), DefaultShortcut("F2"), true,
               false},
    ActionSpec{ActionId::ActionOptionMainMode2, "ActionOptionMainMode2",
               KOLVI_TRANSLATE_NOOP("Actions", "設定"), KOLVI_TRANSLATE_NOOP("Actions", "&256色"),
               DefaultShortcut("F3"), true, false},
    ActionSpec{ActionId::ActionHelpReadme, "ActionHelpReadme",
               KOLVI_TRANSLATE_NOOP("Actions", "ヘルプ"),
               KOLVI_TRANSLATE_NOOP("Actions", "&readme.txt"), 0, false, false},
    ActionSpec{ActionId::ActionHelpOnline, "ActionHelpOnline",
               KOLVI_TRANSLATE_NOOP("Actions", "ヘルプ"),
               KOLVI_TRANSLATE_NOOP("Actions", "&online Help"), 0, false, false},
};

// The ruler's commands, ids ActionRulerPicker through ActionRulerVDown. Ctrl+R is the default here
// and also on ActionEditRuler in the picker's table; each table is handed out by its own function.
// The window-width rows take Ctrl+Right and Ctrl+Left, and the height rows take Ctrl+Down and
// Ctrl+Up. The four move rows take the plain arrow keys.
constexpr std::array RulerActions = {
    ActionSpec{ActionId::ActionRulerPicker, "ActionRulerPicker",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "カラーピッカーモード(&P)"),
               DefaultShortcut("Ctrl+R"), false, false},
    ActionSpec{ActionId::ActionRulerStayOnTop, "ActionRulerStayOnTop",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "常に手前に表示(&A)"), 0, true, true},
    ActionSpec{ActionId::ActionRulerMainColor, "ActionRulerMainColor",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "現在の色を表示(&C)"), 0, true, false},
    ActionSpec{ActionId::ActionRulerClear, "ActionRulerClear",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "クリア(&C)"), DefaultShortcut("Del"), false, false},
    ActionSpec{ActionId::ActionRulerCursorMark, "ActionRulerCursorMark",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "カーソル位置で計測"), DefaultShortcut("M"), false,
               false},
    ActionSpec{ActionId::ActionRulerCursorSize, "ActionRulerCursorSize",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "カーソル位置でサイズ変更"), DefaultShortcut("S"),
               false, false},
    ActionSpec{ActionId::ActionRulerUp, "ActionRulerUp",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ上方向移動"), DefaultShortcut("Up"),
               false, false},
    ActionSpec{ActionId::ActionRulerDown, "ActionRulerDown",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ下方向移動"), DefaultShortcut("Down"),
               false, false},
    ActionSpec{ActionId::ActionRulerLeft, "ActionRulerLeft",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ左方向移動"), DefaultShortcut("Left"),
               false, false},
    ActionSpec{ActionId::ActionRulerRight, "ActionRulerRight",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ右方向移動"), DefaultShortcut("Right"),
               false, false},
    ActionSpec{ActionId::ActionRulerHUp, "ActionRulerHUp",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ幅アップ"), DefaultShortcut("Ctrl+Right"),
               false, false},
    ActionSpec{ActionId::ActionRulerHDown, "ActionRulerHDown",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ幅ダウン"), DefaultShortcut("Ctrl+Left"),
               false, false},
    ActionSpec{ActionId::ActionRulerVUp, "ActionRulerVUp",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ高さアップ"),
               DefaultShortcut("Ctrl+Down"), false, false},
    ActionSpec{ActionId::ActionRulerVDown, "ActionRulerVDown",
               KOLVI_TRANSLATE_NOOP("Actions", "ルーラー"),
               KOLVI_TRANSLATE_NOOP("Actions", "ウインドウ高さダウン"), DefaultShortcut("Ctrl+Up"),
               false, false},
};

// The option window's commands, ids ActionSubFavorite through ActionSubTestBack. Every row has 0
// in the shortcut field and the same category string.
constexpr std::array OptionActions = {
    ActionSpec{ActionId::ActionSubFavorite, "ActionSubFavorite",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "お気に入り(&F)"), 0, true, true},
    ActionSpec{ActionId::ActionSubRecent, "ActionSubRecent",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "出力履歴(&R)"), 0, true, false},
    ActionSpec{ActionId::ActionSubEdit, "ActionSubEdit",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "変更(&E)"), 0, false, false},
    ActionSpec{ActionId::ActionSubToClipboard, "ActionSubToClipboard",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "クリップボードへ出力(&C)"), 0, false, false},
    ActionSpec{ActionId::ActionSubApply, "ActionSubApply",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "決定(&A)"), 0, false, false},
    ActionSpec{ActionId::ActionSubAdd, "ActionSubAdd",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "追加(&A)"), 0, false, false},
    ActionSpec{ActionId::ActionSubDelete, "ActionSubDelete",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "削除(&D)"), 0, false, false},
    ActionSpec{ActionId::ActionSubUp, "ActionSubUp", KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "上へ(&U)"), 0, false, false},
    ActionSpec{ActionId::ActionSubDown, "ActionSubDown",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "下へ(&N)"), 0, false, false},
    ActionSpec{ActionId::ActionSubTestFont, "ActionSubTestFont",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "文字"), 0, true, false},
    ActionSpec{ActionId::ActionSubTestBack, "ActionSubTestBack",
               KOLVI_TRANSLATE_NOOP("Actions", "オプション"),
               KOLVI_TRANSLATE_NOOP("Actions", "背景"), 0, true, false},
};

// Each table holds its ids in order, the three one after the other, so that
// an id finds its row without a search.
consteval bool IdsFollowOn(std::span<const ActionSpec> specs, ActionId first) {
    // Being consteval, this runs only during compilation. It walks the rows and compares each id,
    // as a number, with first + i; both sides are cast to std::size_t so the sum is not done in
    // the enum's 8-bit type.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Example: RulerActions[3] must hold id 19 + 3 = 22, ActionRulerClear, since
        // ActionRulerPicker is the twentieth enumerator. A row out of place, a repeated id or a
        // gap makes this unequal.
        if (static_cast<std::size_t>(specs[i].id) != static_cast<std::size_t>(first) + i) {
            // A false result fails the matching static_assert below, so a misordered table stops
            // the build instead of misrouting SpecOf at run time.
            return false;
        }
    }
    // An empty table has nothing to compare and passes.
    return true;
}
// Each table is checked against its own first id. With the enum as it stands, the picker's rows
// hold ids 0 to 18, the ruler's 19 to 32 and the options' 33 to 43.
static_assert(IdsFollowOn(MainActions, ActionId::ActionEditColorPaste));
static_assert(IdsFollowOn(RulerActions, ActionId::ActionRulerPicker));
static_assert(IdsFollowOn(OptionActions, ActionId::ActionSubFavorite));
// Counts the rows of all three tables against ActionCount, which is one past ActionSubTestBack,
// 44. An enumerator added without a row makes the sum fall short and stops the build.
static_assert(MainActions.size() + RulerActions.size() + OptionActions.size() == ActionCount);

} // namespace

// Each span views a constant array at namespace scope, so the span stays valid for the whole run.
// Its rows come in id order.
std::span<const ActionSpec> MainActionSpecs() {
    return MainActions;
}
std::span<const ActionSpec> RulerActionSpecs() {
    return RulerActions;
}
std::span<const ActionSpec> OptionActionSpecs() {
    return OptionActions;
}

// Finds an id's row by arithmetic alone, with no search. It relies on the tables being laid end to
// end in id order, as the static_asserts above check. `id` must be one of ActionId's enumerators.
const ActionSpec& SpecOf(ActionId id) {
    const auto index = static_cast<std::size_t>(id);
    // Ids 0 to 18 index the picker's table directly.
    if (index < MainActions.size()) {
        return MainActions[index];
    }
    // Ids 19 to 32 shift down by the picker table's 19 rows: ActionRulerClear, 22, gives
    // RulerActions[3].
    if (index < MainActions.size() + RulerActions.size()) {
        return RulerActions[index - MainActions.size()];
    }
    // Any remaining id lies in the option table. For example, ActionSubDelete, 39, gives 39 - 19 -
    // 14 = 6, that is OptionActions[6].
    return OptionActions[index - MainActions.size() - RulerActions.size()];
}

} // namespace kolvi
