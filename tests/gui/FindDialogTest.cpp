// SPDX-License-Identifier: MIT
#include "ui/controls/TKNFindDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Lets googletest print QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kolvi {
namespace {

// The owner is shown and active before each test; every search the dialog asks for is collected in
// found_.
class FindDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
        // The dialog is the connection's context, so the connection ends when the dialog is
        // destroyed.
        QObject::connect(&dialog_, &TKNFindDialog::FindRequested, &dialog_,
                         [this](const QString& text) { found_.append(text); });
    }

    // Execute returns while the dialog is still opening, so the test waits here until the dialog
    // is the active window.
    void Open() {
        dialog_.Execute();
        // The window system's wait would count the owner's activation for the
        // dialog, which Qt takes as a transient of it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog_; }));
    }
    // As the user goes back to the window the dialog belongs to.
    void Hide() {
        dialog_.hide();
        // Activating the owner again gives the next Open a real change of active window to wait
        // for.
        owner_.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &owner_; }));
    }

    QComboBox* ComboBoxFind() { return dialog_.findChild<QComboBox*>("ComboBoxFind"); }
    // Entries in the order the drop-down holds them.
    QStringList ListShown() {
        QStringList items;
        for (int i = 0; i < ComboBoxFind()->count(); ++i) {
            items.append(ComboBoxFind()->itemText(i));
        }
        return items;
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Over whatever the box holds, as a user selects all and types.
    static void TypeOver(const QString& text) {
        // Ctrl+A selects all before typing.
        Key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    QWidget owner_;
    // Declared after the owner, so the owner exists when the dialog is made its child. The dialog
    // is destroyed first, which keeps the owner from deleting a member.
    TKNFindDialog dialog_{&owner_};
    QStringList found_;
};

TEST_F(FindDialogTest, OpensOnTheSearchBoxWithTheFindTextSelected) {
    // Entries keep the order they are given in; the find text "alpha" is shown in the box,
    // selected.
    dialog_.SetFindItems({"beta", "alpha"});
    dialog_.SetFindText("alpha");
    Open();
    ASSERT_EQ(QApplication::focusWidget(), ComboBoxFind());
    EXPECT_TRUE(ComboBoxFind()->isEditable());
    EXPECT_EQ(dialog_.findChild<QWidget*>("PanelFind"), ComboBoxFind()->parentWidget());
    EXPECT_EQ(ListShown(), (QStringList{"beta", "alpha"}));
    EXPECT_EQ(ComboBoxFind()->currentText(), "alpha");
    // Typing replaces the selected text.
    QTest::keyClicks(QApplication::focusWidget(), "g");
    EXPECT_EQ(ComboBoxFind()->currentText(), "g");
    // The label's access key brings the focus back from the buttons.
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), ComboBoxFind());
    Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), ComboBoxFind());
}

TEST_F(FindDialogTest, EachSearchGoesToTheTopOfTheListOnceWhateverItsCase) {
    Open();
    TypeOver("abc");
    Key(Qt::Key_Return);
    TypeOver("def");
    // The button's access key clicks it after a short press.
    Key(Qt::Key_F, Qt::AltModifier);
    // The access key's click comes only after a short press, so the test waits for the second
    // search.
    EXPECT_TRUE(QTest::qWaitFor([&] { return found_.size() == 2; }));
    TypeOver("ABC");
    // The keypad's Enter searches as Return does.
    Key(Qt::Key_Enter);
    EXPECT_EQ(found_, (QStringList{"abc", "def", "ABC"}));
    EXPECT_EQ(dialog_.FindText(), "ABC");
    // "ABC" matches the stored "abc" regardless of case, so that entry moves to the top keeping
    // its stored spelling, and the history stays at two.
    EXPECT_EQ(dialog_.FindItems(), (QStringList{"abc", "def"}));
    EXPECT_EQ(ListShown(), dialog_.FindItems());
    EXPECT_EQ(ComboBoxFind()->currentText(), "ABC") << "the searched text stays in the box";
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(FindDialogTest, TheTypedTextIsSearchedEvenWhenItBeginsAnEntry) {
    dialog_.SetFindItems({"abcdef"});
    Open();
    TypeOver("abc");
    Key(Qt::Key_Return);
    // The list holds an entry that starts with the typed text; the search must still get exactly
    // "abc".
    EXPECT_EQ(found_, QStringList{"abc"});
}

TEST_F(FindDialogTest, AnEntryPickedWithTheArrowKeysIsSearched) {
    dialog_.SetFindItems({"one", "two"});
    Open();
    Key(Qt::Key_Down);
    EXPECT_EQ(ComboBoxFind()->currentText(), "one");
    Key(Qt::Key_Down);
    EXPECT_EQ(ComboBoxFind()->currentText(), "two");
    Key(Qt::Key_Return);
    EXPECT_EQ(found_, QStringList{"two"});
    // The picked "two" moves ahead of "one".
    EXPECT_EQ(dialog_.FindItems(), (QStringList{"two", "one"}));
}

TEST_F(FindDialogTest, NothingIsSearchedWhileTheBoxIsEmpty) {
    dialog_.SetFindItems({"kept"});
    Open();
    auto* buttonFind = dialog_.findChild<QPushButton*>("ButtonFind");
    // With the box empty, the button is disabled and Return searches nothing, leaving the history
    // as it was.
    EXPECT_FALSE(buttonFind->isEnabled());
    Key(Qt::Key_Return);
    EXPECT_TRUE(found_.isEmpty());
    EXPECT_EQ(dialog_.FindItems(), QStringList{"kept"});
    TypeOver("x");
    EXPECT_TRUE(buttonFind->isEnabled());
    Key(Qt::Key_Backspace);
    EXPECT_FALSE(buttonFind->isEnabled());
}

TEST_F(FindDialogTest, TheHistoryKeepsItemsCountEntriesAfterASearch) {
    EXPECT_EQ(dialog_.ItemsCount(), 8);
    dialog_.SetItemsCount(2);
    // A negative count is ignored, so the count stays 2 and a search trims a, b, c to d, a.
    dialog_.SetItemsCount(-3);
    EXPECT_EQ(dialog_.ItemsCount(), 2);
    dialog_.SetFindItems({"a", "b", "c"});
    Open();
    TypeOver("d");
    Key(Qt::Key_Return);
    EXPECT_EQ(dialog_.FindItems(), (QStringList{"d", "a"}));
    EXPECT_EQ(ListShown(), dialog_.FindItems());
}

TEST_F(FindDialogTest, AssignedItemsShowInTheOpenListAndTheTypedTextStays) {
    Open();
    TypeOver("typed");
    // Assigning entries while the dialog is open replaces the list but not the typed text.
    dialog_.SetFindItems({"x", "y"});
    EXPECT_EQ(ListShown(), (QStringList{"x", "y"}));
    EXPECT_EQ(ComboBoxFind()->currentText(), "typed");
    // Assigning the dialog's own entries back leaves them unchanged.
    dialog_.SetFindItems(dialog_.FindItems());
    EXPECT_EQ(dialog_.FindItems(), (QStringList{"x", "y"}));
}

TEST_F(FindDialogTest, ExecuteTextDecidesWhetherExecutePutsTheFindTextIntoTheOpenBox) {
    struct Row {
        const char* executeText;
        const char* shown;
    };
    // With an empty ExecuteText, Execute on the open dialog keeps the typed text; with a non-empty
    // one, it puts in the find text. The focus goes to the box either way.
    for (const Row& row : {Row{"", "typed"}, Row{"on", "from caller"}}) {
        SCOPED_TRACE(row.executeText);
        dialog_.SetExecuteText(row.executeText);
        Open();
        TypeOver("typed");
        dialog_.SetFindText("from caller");
        dialog_.Execute();
        EXPECT_EQ(ComboBoxFind()->currentText(), row.shown);
        EXPECT_EQ(QApplication::focusWidget(), ComboBoxFind());
        Hide();
        // A new show always starts from the find text.
        Open();
        EXPECT_EQ(ComboBoxFind()->currentText(), "from caller");
        Hide();
    }
}

TEST_F(FindDialogTest, EscapeAndTheCloseButtonHideTheDialog) {
    Open();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog_.isVisible());
    Open();
    auto* buttonClose = dialog_.findChild<QPushButton*>("ButtonClose");
    QTest::mouseClick(buttonClose, Qt::LeftButton);
    EXPECT_FALSE(dialog_.isVisible());
    // Neither way of closing sends a search.
    EXPECT_TRUE(found_.isEmpty());
}

} // namespace
} // namespace kolvi
