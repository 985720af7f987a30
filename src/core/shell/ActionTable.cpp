#include "core/shell/ActionTable.h"

#include "core/shortcuts/ShortcutCode.h"

#include <array>

namespace kolvi {

namespace {

constexpr std::array MainActions = {
    ActionSpec{ActionId::ActionEditColorPaste, "ActionEditColorPaste", "編集", "色の貼り付け(&P)",
               DefaultShortcut("Shift+Ctrl+V"), false, false},
    ActionSpec{ActionId::ActionEditColorCopy, "ActionEditColorCopy", "編集", "色のコピー(&C)",
               DefaultShortcut("Shift+Ctrl+C"), false, false},
    ActionSpec{ActionId::ActionEditReverse, "ActionEditReverse", "編集", "反転(&I)",
               DefaultShortcut("Ctrl+I"), false, false},
    ActionSpec{ActionId::ActionEditRuler, "ActionEditRuler", "編集", "ルーラーモード(&R)",
               DefaultShortcut("Ctrl+R"), false, false},
    ActionSpec{ActionId::ActionEditCursorColor, "ActionEditCursorColor", "編集",
               "カーソル位置からカラーコードを取得(&S)", DefaultShortcut("Ctrl+S"), false, false},
    ActionSpec{ActionId::ActionEditMinimize, "ActionEditMinimize", "編集", "最小化(&M)",
               DefaultShortcut("Esc"), false, false},
    ActionSpec{ActionId::ActionEditClose, "ActionEditClose", "編集", "閉じる(&X)",
               DefaultShortcut("Alt+F4"), false, false},
    ActionSpec{ActionId::ActionOptionTool, "ActionOptionTool", "設定",
               "ショートカットカスタマイズ(&E)...", DefaultShortcut("F9"), false, false},
    ActionSpec{ActionId::ActionOptionSub, "ActionOptionSub", "設定", "オプション(&O)",
               DefaultShortcut("Ctrl+D"), true, false},
    ActionSpec{ActionId::ActionOptionLowerCase, "ActionOptionLowerCase", "設定",
               "小文字アルファベット(&L)", 0, true, false},
    ActionSpec{ActionId::ActionOptionStayOnTop, "ActionOptionStayOnTop", "設定",
               "常に手前に表示(&A)", 0, true, false},
    ActionSpec{ActionId::ActionOptionMinimizeHide, "ActionOptionMinimizeHide", "設定",
               "最小化時にタスクトレイへ格納(&N)", 0, true, true},
    ActionSpec{ActionId::ActionOptionRulerRun, "ActionOptionRulerRun", "設定",
               "ルーラーモードで起動(&R)", 0, true, false},
    ActionSpec{ActionId::ActionOptionMutex, "ActionOptionMutex", "設定", "二重起動禁止(&M)", 0,
               true, true},
    ActionSpec{ActionId::ActionOptionMainMode0, "ActionOptionMainMode0", "設定", "フルカラー(&F)",
               DefaultShortcut("F1"), true, true},
    ActionSpec{ActionId::ActionOptionMainMode1, "ActionOptionMainMode1", "設定", "&Webセーフカラー",
               DefaultShortcut("F2"), true, false},
    ActionSpec{ActionId::ActionOptionMainMode2, "ActionOptionMainMode2", "設定", "&256色",
               DefaultShortcut("F3"), true, false},
    ActionSpec{ActionId::ActionHelpReadme, "ActionHelpReadme", "ヘルプ", "&readme.txt", 0, false,
               false},
    ActionSpec{ActionId::ActionHelpOnline, "ActionHelpOnline", "ヘルプ", "&online Help", 0, false,
               false},
};

constexpr std::array RulerActions = {
    ActionSpec{ActionId::ActionRulerPicker, "ActionRulerPicker", "ルーラー",
               "カラーピッカーモード(&P)", DefaultShortcut("Ctrl+R"), false, false},
    ActionSpec{ActionId::ActionRulerStayOnTop, "ActionRulerStayOnTop", "ルーラー",
               "常に手前に表示(&A)", 0, true, true},
    ActionSpec{ActionId::ActionRulerMainColor, "ActionRulerMainColor", "ルーラー",
               "現在の色を表示(&C)", 0, true, false},
    ActionSpec{ActionId::ActionRulerClear, "ActionRulerClear", "ルーラー", "クリア(&C)",
               DefaultShortcut("Del"), false, false},
    ActionSpec{ActionId::ActionRulerCursorMark, "ActionRulerCursorMark", "ルーラー",
               "カーソル位置で計測", DefaultShortcut("M"), false, false},
    ActionSpec{ActionId::ActionRulerCursorSize, "ActionRulerCursorSize", "ルーラー",
               "カーソル位置でサイズ変更", DefaultShortcut("S"), false, false},
    ActionSpec{ActionId::ActionRulerUp, "ActionRulerUp", "ルーラー", "ウインドウ上方向移動",
               DefaultShortcut("Up"), false, false},
    ActionSpec{ActionId::ActionRulerDown, "ActionRulerDown", "ルーラー", "ウインドウ下方向移動",
               DefaultShortcut("Down"), false, false},
    ActionSpec{ActionId::ActionRulerLeft, "ActionRulerLeft", "ルーラー", "ウインドウ左方向移動",
               DefaultShortcut("Left"), false, false},
    ActionSpec{ActionId::ActionRulerRight, "ActionRulerRight", "ルーラー", "ウインドウ右方向移動",
               DefaultShortcut("Right"), false, false},
    ActionSpec{ActionId::ActionRulerHUp, "ActionRulerHUp", "ルーラー", "ウインドウ幅アップ",
               DefaultShortcut("Ctrl+Right"), false, false},
    ActionSpec{ActionId::ActionRulerHDown, "ActionRulerHDown", "ルーラー", "ウインドウ幅ダウン",
               DefaultShortcut("Ctrl+Left"), false, false},
    ActionSpec{ActionId::ActionRulerVUp, "ActionRulerVUp", "ルーラー", "ウインドウ高さアップ",
               DefaultShortcut("Ctrl+Down"), false, false},
    ActionSpec{ActionId::ActionRulerVDown, "ActionRulerVDown", "ルーラー", "ウインドウ高さダウン",
               DefaultShortcut("Ctrl+Up"), false, false},
};

constexpr std::array OptionActions = {
    ActionSpec{ActionId::ActionSubFavorite, "ActionSubFavorite", "オプション", "お気に入り(&F)", 0,
               true, true},
    ActionSpec{ActionId::ActionSubRecent, "ActionSubRecent", "オプション", "出力履歴(&R)", 0, true,
               false},
    ActionSpec{ActionId::ActionSubEdit, "ActionSubEdit", "オプション", "変更(&E)", 0, false, false},
    ActionSpec{ActionId::ActionSubToClipboard, "ActionSubToClipboard", "オプション",
               "クリップボードへ出力(&C)", 0, false, false},
    ActionSpec{ActionId::ActionSubApply, "ActionSubApply", "オプション", "決定(&A)", 0, false,
               false},
    ActionSpec{ActionId::ActionSubAdd, "ActionSubAdd", "オプション", "追加(&A)", 0, false, false},
    ActionSpec{ActionId::ActionSubDelete, "ActionSubDelete", "オプション", "削除(&D)", 0, false,
               false},
    ActionSpec{ActionId::ActionSubUp, "ActionSubUp", "オプション", "上へ(&U)", 0, false, false},
    ActionSpec{ActionId::ActionSubDown, "ActionSubDown", "オプション", "下へ(&N)", 0, false, false},
    ActionSpec{ActionId::ActionSubTestFont, "ActionSubTestFont", "オプション", "文字", 0, true,
               false},
    ActionSpec{ActionId::ActionSubTestBack, "ActionSubTestBack", "オプション", "背景", 0, true,
               false},
};

// Each table holds its ids in order, the three one after the other, so that
// an id finds its row without a search.
consteval bool IdsFollowOn(std::span<const ActionSpec> specs, ActionId first) {
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (static_cast<std::size_t>(specs[i].id) != static_cast<std::size_t>(first) + i) {
            return false;
        }
    }
    return true;
}
static_assert(IdsFollowOn(MainActions, ActionId::ActionEditColorPaste));
static_assert(IdsFollowOn(RulerActions, ActionId::ActionRulerPicker));
static_assert(IdsFollowOn(OptionActions, ActionId::ActionSubFavorite));
static_assert(MainActions.size() + RulerActions.size() + OptionActions.size() == ActionCount);

} // namespace

std::span<const ActionSpec> MainActionSpecs() {
    return MainActions;
}
std::span<const ActionSpec> RulerActionSpecs() {
    return RulerActions;
}
std::span<const ActionSpec> OptionActionSpecs() {
    return OptionActions;
}

const ActionSpec& SpecOf(ActionId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index < MainActions.size()) {
        return MainActions[index];
    }
    if (index < MainActions.size() + RulerActions.size()) {
        return RulerActions[index - MainActions.size()];
    }
    return OptionActions[index - MainActions.size() - RulerActions.size()];
}

} // namespace kolvi
