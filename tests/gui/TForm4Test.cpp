// SPDX-License-Identifier: MIT
#include "TForm1Fixture.h"

#include "ui/controls/TKNSpeedEdit.h"
#include "ui/shortcuts/TForm4.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace kolvi {
namespace {

struct ShortcutDialog : TForm1Fixture {
    void SetUp() override {
        TForm1Fixture::SetUp();
        // The dialog works on the picker's own main and ruler action lists, so applying a key
        // changes the picker's actions directly.
        dialog =
            std::make_unique<TForm4>(form->Actions().Main(), form->Actions().Ruler(), form.get());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Destroying the dialog first takes it out of its parent; otherwise the picker's teardown
    // would delete it while the unique_ptr still held it.
    void TearDown() override {
        dialog.reset();
        TForm1Fixture::TearDown();
    }

    // Reads a cell's display text: column 0 the menu, 1 the caption, 2 the key.
    QString Cell(int row, int column) const {
        return dialog->ListViewTool->model()->index(row, column).data().toString();
    }
    // Clicks the centre of the row's caption cell in the viewport, selecting it as a user would.
    void ClickRow(int row) {
        QTreeView* list = dialog->ListViewTool;
        const QRect rect = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Keys as the user presses them: to whichever control has the focus.
    // A key pressed and released at the focus widget; without a text, so
    // that keys QTest cannot spell (変換) go the same way.
    void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(key),
                            QString(), modifiers);
    }
    void ClickTab(int index) {
        QTest::mouseClick(dialog->TabBar, Qt::LeftButton, {},
                          dialog->TabBar->tabRect(index).center());
    }
    QString Edit() const { return dialog->EditShortCut->text(); }

    std::unique_ptr<TForm4> dialog;
};

TEST_F(ShortcutDialog, LaysOutTheListsOfBothTabs) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ショートカットカスタマイズ"));
    EXPECT_EQ(dialog->size(), QSize(465, 313));
    QTreeView* list = dialog->ListViewTool;
    // The main tab lists 19 commands and the ruler tab 14; captions show without their ampersands.
    ASSERT_EQ(list->model()->rowCount(), 19);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("メニュー名"));
    EXPECT_EQ((std::vector{list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)}),
              (std::vector{90, 150, 90}));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("編集"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("色のコピー(C)"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("Shift+Ctrl+C"));
    EXPECT_EQ(Cell(7, 1), QStringLiteral("ショートカットカスタマイズ(E)..."));
    // The edit and the apply button stay disabled until a row is selected.
    EXPECT_FALSE(dialog->EditShortCut->isEnabled()) << "nothing selected yet";
    EXPECT_FALSE(dialog->ButtonEditEdit->isEnabled());

    ClickTab(1);
    EXPECT_EQ(list->model()->rowCount(), 14);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("ルーラー"));
    EXPECT_EQ(Cell(12, 2), QStringLiteral("Ctrl+Down"));
}

TEST_F(ShortcutDialog, AKeyCapturedInTheEditIsAppliedByEditAndShownEverywhere) {
    ClickRow(2); // 反転(&I)
    // Selecting a row loads its current key into the edit and enables the apply button.
    EXPECT_EQ(Edit(), QStringLiteral("Ctrl+I"));
    EXPECT_TRUE(dialog->ButtonEditEdit->isEnabled());
    QTest::mouseClick(dialog->EditShortCut, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), dialog->EditShortCut);

    // A modifier alone empties the edit and marks the row pending with " *" after its caption.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Edit(), QString()) << "a modifier alone";
    EXPECT_EQ(Cell(2, 1), QStringLiteral("反転(I) *"));
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Edit(), QStringLiteral("Shift+Ctrl+C"));
    // Shift on the 1 key arrives as Key_Exclam; the edit names the key, as Shift+1.
    Press(Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(Edit(), QStringLiteral("Shift+1"));
    Press(Qt::Key_Q);
    EXPECT_EQ(Edit(), QStringLiteral("Q")) << "a plain letter, and nothing typed";
    // Alt+E goes to the edit, not to the apply button's access key.
    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(Edit(), QStringLiteral("Alt+E")) << "the edit takes the button's access key";
    Press(Qt::Key_Escape);
    EXPECT_EQ(Edit(), QStringLiteral("Esc"));
    EXPECT_TRUE(dialog->isVisible()) << "Esc in the edit is a key to capture";

    // Applying sets both the code and the menu shortcut; ActionEditMinimize keeps the same code,
    // so no other action is cleared.
    QTest::mouseClick(dialog->ButtonEditEdit, Qt::LeftButton);
    TKNAction* reverse = form->Action(ActionId::ActionEditReverse);
    EXPECT_EQ(reverse->ShortcutCode(), 0x1B);
    EXPECT_EQ(reverse->shortcut(), QKeySequence(Qt::Key_Escape)) << "the menu shows it";
    EXPECT_EQ(form->Action(ActionId::ActionEditMinimize)->ShortcutCode(), 0x1B)
        << "no conflict check";
    // After applying, the pending mark goes and the key column shows the new key.
    EXPECT_EQ(Cell(2, 1), QStringLiteral("反転(I)"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("Esc"));
    EXPECT_EQ(Edit(), QStringLiteral("Esc"));

    // "×" empties the edit and keeps the focus there; 編集 then removes the key.
    QTest::mouseClick(dialog->EditShortCut->Button(), Qt::LeftButton);
    EXPECT_EQ(Edit(), QString());
    EXPECT_EQ(QApplication::focusWidget(), dialog->EditShortCut);
    QTest::mouseClick(dialog->ButtonEditEdit, Qt::LeftButton);
    EXPECT_EQ(reverse->ShortcutCode(), 0);
    EXPECT_TRUE(reverse->shortcut().isEmpty());
    EXPECT_EQ(Cell(2, 2), QString());
}

TEST_F(ShortcutDialog, KeysThatNoCodeHoldsLeaveTheEditAndTabMovesOn) {
    ClickRow(2); // 反転(&I), Ctrl+I
    QTest::mouseClick(dialog->EditShortCut, Qt::LeftButton);
    struct Row {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    };
    // Each row is a key pressed in the edit and the text it must show after; keys with no code,
    // such as Super+A and LaunchMail, leave the earlier text in place.
    const Row rows[] = {
        {"Super+A", Qt::Key_A, Qt::MetaModifier, "Ctrl+I"},
        {"the Menu key", Qt::Key_Menu, {}, "Menu"},
        {"Scroll Lock", Qt::Key_ScrollLock, {}, "ScrLk"},
        {"keypad 5 without Num Lock", Qt::Key_Clear, Qt::KeypadModifier, "Clear"},
        {"Print", Qt::Key_Print, {}, "PrtSc"},
        {"半角/全角", Qt::Key_Zenkaku_Hankaku, {}, "半角/全角"},
        {"変換", Qt::Key_Henkan, Qt::ShiftModifier, "Shift+変換"},
        {"無変換", Qt::Key_Muhenkan, {}, "無変換"},
        {"カタカナ/ひらがな", Qt::Key_Hiragana_Katakana, {}, "カタカナ/ひらがな"},
        {"Ctrl+A, captured and not selecting", Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {"a key no code has", Qt::Key_LaunchMail, {}, "Shift+Home"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Press(row.key, row.modifiers);
        EXPECT_EQ(Edit(), QString::fromUtf8(row.shown));
        // The selection must stay empty, so Ctrl+A and Shift+Home are captured rather than used
        // for editing.
        EXPECT_EQ(dialog->EditShortCut->selectedText(), QString());
    }
    // Tab moves on to 編集, whose Space applies what the edit holds.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->ButtonEditEdit);
    EXPECT_EQ(Edit(), QStringLiteral("Shift+Home"));
    Press(Qt::Key_Space);
    // Space on the focused button applies the edit, writing Shift+Home's code 0x2024.
    EXPECT_EQ(form->Action(ActionId::ActionEditReverse)->ShortcutCode(), 0x2024);
    // Shift+Tab goes back to the edit and leaves its text as it was.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->EditShortCut);
    EXPECT_EQ(Edit(), QStringLiteral("Shift+Home"));
}

TEST_F(ShortcutDialog, ACodeWithoutANameShowsAsWhatItIsAndIsKept) {
    for (const auto& [code, text] : {std::pair<std::uint16_t, const char*>{0xFF, "Key 0xFF"},
                                     {4163, "Code 0x1043"},
                                     {0x2000, "Shift+Key 0x00"}}) {
        SCOPED_TRACE(text);
        // Each code is set on the action directly, then the list is refreshed and the row
        // reselected by clicking away and back, so the edit reloads it.
        TKNAction* reverse = form->Action(ActionId::ActionEditReverse);
        reverse->SetShortcutCode(code);
        dialog->RefreshShortCutEdit();
        ClickRow(1);
        ClickRow(2);
        EXPECT_EQ(Cell(2, 2), QString::fromUtf8(text));
        EXPECT_EQ(Edit(), QString::fromUtf8(text));
        // The fallback text is applied unchanged, so the action keeps exactly the code it had.
        QTest::mouseClick(dialog->ButtonEditEdit, Qt::LeftButton);
        EXPECT_EQ(reverse->ShortcutCode(), code) << "編集 keeps it";
    }
}

TEST_F(ShortcutDialog, CtrlTabAndCtrlPageDownSwitchTabsFromTheList) {
    ClickRow(0);
    ASSERT_EQ(QApplication::focusWidget(), dialog->ListViewTool);
    // Ctrl+Tab and Ctrl+PageDown go to the next tab, Ctrl+PageUp to the previous one; the list
    // keeps the focus throughout.
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog->TabBar->currentIndex(), 1);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(dialog->TabBar->currentIndex(), 0);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(dialog->TabBar->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog->ListViewTool);
    const QString caption = Cell(0, 1);
    // The caption cell's tooltip repeats the cell's text.
    EXPECT_EQ(dialog->ListViewTool->model()->index(0, 1).data(Qt::ToolTipRole).toString(), caption)
        << "a caption the column may cut has its tooltip";
}

TEST_F(ShortcutDialog, AnotherRowOrTabDropsThePendingKey) {
    ClickRow(0);
    QTest::mouseClick(dialog->EditShortCut, Qt::LeftButton);
    Press(Qt::Key_K, Qt::ControlModifier);
    // A captured key sets PendingRow to the selected row until it is applied or dropped.
    EXPECT_EQ(dialog->PendingRow, 0);
    // Selecting another row drops it: PendingRow returns to -1, the row loses its mark, the edit
    // loads the new row's key and the action keeps its code.
    ClickRow(3);
    EXPECT_EQ(dialog->PendingRow, -1);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("色の貼り付け(P)"));
    EXPECT_EQ(Edit(), QStringLiteral("Ctrl+R")) << "the new row's own key";
    EXPECT_EQ(form->Action(ActionId::ActionEditColorPaste)->ShortcutCode(), 0x6056)
        << "not applied";

    QTest::mouseClick(dialog->EditShortCut, Qt::LeftButton);
    Press(Qt::Key_K, Qt::ControlModifier);
    // Switching tabs drops it the same way and loads the selected row's key from the other list.
    ClickTab(1);
    EXPECT_EQ(dialog->PendingRow, -1);
    EXPECT_EQ(Edit(), QStringLiteral("Del")) << "row 3 of the ruler's list: クリア(&C)";
    EXPECT_EQ(Cell(3, 1), QStringLiteral("クリア(C)"));
    EXPECT_EQ(form->Action(ActionId::ActionEditRuler)->ShortcutCode(), 0x4052) << "not applied";

    // A row the new list does not have, or a click below the rows: nothing
    // is selected.
    ClickTab(0);
    // Row 14 exists in the main list of 19 rows but not in the ruler list of 14, so after the
    // switch nothing is selected and both controls are disabled.
    ClickRow(14);
    ClickTab(1);
    EXPECT_EQ(Edit(), QString());
    EXPECT_FALSE(dialog->EditShortCut->isEnabled());
    EXPECT_FALSE(dialog->ButtonEditEdit->isEnabled());
    ClickRow(3);
    ASSERT_TRUE(dialog->ButtonEditEdit->isEnabled());
    // A click 4 pixels above the viewport's bottom, below the last row, also clears the selection.
    QTest::mouseClick(dialog->ListViewTool->viewport(), Qt::LeftButton, {},
                      {40, dialog->ListViewTool->viewport()->height() - 4});
    EXPECT_FALSE(dialog->ButtonEditEdit->isEnabled());
    EXPECT_EQ(Edit(), QString());
}

using ShortcutCommand = TForm1Fixture;

// The key goes to whichever widget holds the focus when called.
void PressInFocus(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// The command itself: F9 opens a new modal dialog centred on the picker; keys
// pressed in it run no picker command; closing destroys it, and the key it
// applied works at once and is written at close.
TEST_F(ShortcutCommand, F9OpensAModalDialogWhoseKeysRunNoCommand) {
    bool ran = false;
    // F9 runs the dialog modally, so this body runs from the dialog's own event loop, and the F9
    // key click returns only after the dialog closes.
    QTimer::singleShot(0, form.get(), [&] {
        // qobject_cast gives null when the active modal widget is no TForm4, which fails the
        // check.
        auto* shown = qobject_cast<TForm4*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // What the window manager does for a new dialog; offscreen has none.
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }));
        // Frame centres no more than 2 pixels apart (Manhattan) count as centred.
        const QPoint offset = shown->frameGeometry().center() - form->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "centred on the picker";
        // F3 and Ctrl+D pressed in the dialog must leave the picker mode at 0 and ActionOptionSub
        // unchecked.
        PressInFocus(Qt::Key_F3);
        PressInFocus(Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(form->Picker().PickerMode(), 0);
        EXPECT_FALSE(form->Action(ActionId::ActionOptionSub)->isChecked());

        QTreeView* list = shown->ListViewTool;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(2, 1)).center());
        QTest::mouseClick(shown->EditShortCut, Qt::LeftButton);
        PressInFocus(Qt::Key_J, Qt::ControlModifier);
        EXPECT_EQ(shown->EditShortCut->text(), QStringLiteral("Ctrl+J"));
        QTest::mouseClick(shown->ButtonEditEdit, Qt::LeftButton);
        // Ctrl+J on row 2 gives 0x404A, which is the 16458 checked in the settings file at the
        // end.
        EXPECT_EQ(form->Action(ActionId::ActionEditReverse)->ShortcutCode(), 0x404A);
        EXPECT_EQ(form->Picker().PickerMode(), 0) << "nor did the keys of the capture";
        ran = true;
        // Closing ends the modal loop; afterwards no TForm4 may remain among the picker's
        // children.
        shown->close();
    });
    PressInFocus(Qt::Key_F9);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(form->findChildren<TForm4*>().empty()) << "destroyed when closed";

    // The window manager gives the picker back the focus; offscreen has none.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
    const TColor before = form->Picker().CurrentColor();
    // The new key works on the picker at once and changes the current colour.
    PressInFocus(Qt::Key_J, Qt::ControlModifier);
    EXPECT_NE(form->Picker().CurrentColor(), before) << "反転 runs by its new key";
    // Closing the picker writes the settings file read below.
    form->close();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("ActionEditReverse=16458\r\n"));
}

TEST_F(ShortcutCommand, AKeyGivenToACommandBeatsAMenuAccessKey) {
    // Alt+E also opens the 編集 menu by its access key; here the colour copy command holds it as
    // well.
    form->Action(ActionId::ActionEditColorCopy)->SetShortcutCode(0x8045); // Alt+E, as 編集(&E)
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
    QApplication::clipboard()->clear();
    PressInFocus(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the 編集 menu stays shut";
    // The clipboard holding the colour text shows the command ran in place of the menu.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#FF0000"));
}

} // namespace
} // namespace kolvi
