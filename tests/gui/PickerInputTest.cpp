// SPDX-License-Identifier: MIT
#include "TForm1Fixture.h"

#include "ui/controls/TKNComboBox.h"
#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/controls/TKNSpinEdit.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

namespace kolvi {
namespace {

// Mouse events as the window system delivers them, including moves with the
// button held and positions beyond the control (the implicit grab).
void Send(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    // Buttons are held for a press or a move but not after a release, and a move carries no button
    // of its own. sendEvent delivers straight to the widget, so points outside it arrive as they
    // would under the implicit grab.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Shortcuts to the picker's current colour and the combo's text.
struct PickerInput : TForm1Fixture {
    TColor Current() { return form->Picker().CurrentColor(); }
    QString Combo() { return Control<TKNComboBox>("ComboBoxMainColor")->currentText(); }
};

// Each row presses at y 100 and drags to y. The slider reads 5 pixels lower than the strip (5 → 0,
// 89 → 84) and the frame 1 lower; y 900 clamps to the last row, 252, and y -40 to 0.
TEST_F(PickerInput, StripDragsSelectTheRowUnderThePointerFromEveryStripControl) {
    struct Row {
        const char* name;
        QWidget* widget;
        int y;
        int baseRow;
    };
    const Row rows[] = {
        {"strip top", Control<TKNImage>("ImageBaseImage"), 0, 0},
        {"frame top", Control<TKNPanel>("PanelBaseImage"), 1, 0},
        {"slider top", Control<TKNImage>("ImageBaseSlider"), 5, 0},
        {"strip blue", Control<TKNImage>("ImageBaseImage"), 84, 84},
        {"slider blue", Control<TKNImage>("ImageBaseSlider"), 89, 84},
        {"below the strip", Control<TKNImage>("ImageBaseImage"), 900, 252},
        {"above the strip", Control<TKNImage>("ImageBaseSlider"), -40, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row from green, so a press that changed the colour would show.
        form->SetColorRGB(0, 255, 0);
        const TColor before = Current();
        Send(row.widget, QEvent::MouseButtonPress, Qt::LeftButton, {3, 100});
        EXPECT_EQ(Current(), before) << "the press alone changes nothing";
        Send(row.widget, QEvent::MouseMove, Qt::LeftButton, {3, row.y});
        EXPECT_EQ(form->Picker().BaseRow(), row.baseRow);
        Send(row.widget, QEvent::MouseButtonRelease, Qt::LeftButton, {3, row.y});
        EXPECT_EQ(form->Picker().BaseRow(), row.baseRow);
        // A plain move after the release must leave the row alone.
        Send(row.widget, QEvent::MouseMove, Qt::NoButton, {3, 150});
        EXPECT_EQ(form->Picker().BaseRow(), row.baseRow) << "the release ends the drag";
        // The base swatch shows the strip's pixel at the row; the current colour is the field's
        // pixel at its point, so moving the strip recolours through the field.
        EXPECT_EQ(Control<TKNPanel>("PanelBaseColor")->Color(),
                  ToQColor(PixelAt(&form->Picker().StripBitmap(), 0, row.baseRow)));
        EXPECT_EQ(Current(), PixelAt(&form->Picker().FieldBitmap(), form->Picker().FieldX(),
                                     form->Picker().FieldY()));
    }
}

TEST_F(PickerInput, FieldClicksPickOnReleaseAndDragsClampToTheEdges) {
    QWidget* field = Control<TKNImage>("ImageMainImage");
    // The picker starts red, and a press alone keeps it red.
    Send(field, QEvent::MouseButtonPress, Qt::LeftButton, {40, 40});
    EXPECT_EQ(Current(), MakeColor(255, 0, 0)) << "the press alone changes nothing";
    Send(field, QEvent::MouseButtonRelease, Qt::LeftButton, {40, 40});
    EXPECT_EQ(Current(), PixelAt(&form->Picker().FieldBitmap(), 40, 40));
    EXPECT_EQ(Control<TKNSpinEdit>("EditR")->Value(), SplitRGB(Current()).r);

    Send(field, QEvent::MouseButtonPress, Qt::LeftButton, {200, 100});
    // The drag goes past the right and top edges and clamps to (255, 0); releasing there picks
    // red.
    Send(field, QEvent::MouseMove, Qt::LeftButton, {400, -30});
    EXPECT_EQ(form->Picker().FieldX(), 255);
    EXPECT_EQ(form->Picker().FieldY(), 0);
    Send(field, QEvent::MouseButtonRelease, Qt::LeftButton, {400, -30});
    EXPECT_EQ(Current(), MakeColor(255, 0, 0));

    // The right button starts no drag.
    Send(field, QEvent::MouseButtonPress, Qt::RightButton, {10, 10});
    Send(field, QEvent::MouseMove, Qt::RightButton, {20, 20});
    Send(field, QEvent::MouseButtonRelease, Qt::RightButton, {20, 20});
    EXPECT_EQ(Current(), MakeColor(255, 0, 0));
}

TEST_F(PickerInput, TypingInAnEditKeepsItsTextWhileTheSwatchShowsTheFieldColour) {
    // F2 gives the web-safe mode. The R edit keeps "100" as typed while the colour snaps to 102,
    // shown as #660000.
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_F2); // web-safe
    Control<TKNSpinEdit>("EditR")->setFocus();
    Control<TKNSpinEdit>("EditR")->selectAll();
    QTest::keyClicks(Control<TKNSpinEdit>("EditR"), "100");
    EXPECT_EQ(Control<TKNSpinEdit>("EditR")->text(), "100");
    EXPECT_EQ(SplitRGB(Current()).r, 102);
    EXPECT_EQ(Control<TKNPanel>("PanelMainColor")->Color().red(), 102);
    EXPECT_EQ(Combo(), "#660000");
}

TEST_F(PickerInput, InvertLeavesTheBeforeColourAlone) {
    struct Row {
        RGB from;
        RGB to;
    };
    // Invert gives 255 minus each channel: 18, 52, 86 become 237, 203, 169.
    const Row rows[] = {{{0, 0, 0}, {255, 255, 255}}, {{18, 52, 86}, {237, 203, 169}}};
    for (const Row& row : rows) {
        form->SetColorRGB(row.from.r, row.from.g, row.from.b);
        QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(SplitRGB(Current()), row.to);
    }
    // Still the starting red: inverting never moves the before colour.
    EXPECT_EQ(Control<TKNPanel>("PanelBeforeColor")->Color(), QColor(255, 0, 0));
}

TEST_F(PickerInput, TypedCodesApplyAtOnceWithMissingDigitsAsZero) {
    struct Row {
        const char* typed;
        TColor color;
        int outMode;
    };
    // Missing digits count as zero: "#F" is F0 0 0, "#12345" is 12 34 50, and empty text is black.
    const Row rows[] = {
        {"#F", MakeColor(0xF0, 0, 0), 0},
        {"#12345", MakeColor(0x12, 0x34, 0x50), 0},
        {"", MakeColor(0, 0, 0), 0},
        // Each keystroke counts: "c" reads as "c000000" (red C0), "cl..." is no code
        // and a name with zeros appended is none either, so C0 stays.
        {"clRed", MakeColor(0xC0, 0, 0), 0},
        // The last keystroke makes the text entry 1 exactly: that picks the notation.
        {"00ff00", MakeColor(0, 255, 0), 1},
    };
    QLineEdit* edit = Control<TKNComboBox>("ComboBoxMainColor")->lineEdit();
    // Keys go where a user's keys go: to the focus widget, which is the combo
    // (it hands them on to its line edit itself).
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_EQ(keys, Control<TKNComboBox>("ComboBoxMainColor"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        ChooseNotation(0);
        edit->selectAll();
        // Backspace clears the selected text, so each row types into an empty edit in notation 0.
        QTest::keyClick(keys, Qt::Key_Backspace);
        QTest::keyClicks(keys, row.typed);
        EXPECT_EQ(Current(), row.color);
        EXPECT_EQ(static_cast<int>(form->Session().notation), row.outMode);
        EXPECT_EQ(edit->text(), row.typed) << "typing is never rewritten";
    }
    ChooseNotation(0);
    edit->selectAll();
    QTest::keyClicks(keys, "#F");
    // Only Enter rewrites the text: "#F" becomes "#F00000". The keypad's Enter, sent with
    // KeypadModifier, does the same.
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "#F00000") << "Enter writes the full code in the chosen notation";
    edit->selectAll();
    QTest::keyClicks(keys, "#0F");
    QTest::keyClick(keys, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), "#0F0000") << "keypad Enter too";

    // The lower-case codes are rewritten too, never the text being typed.
    form->Action(ActionId::ActionOptionLowerCase)->trigger();
    edit->selectAll();
    QTest::keyClicks(keys, "#1A2b");
    EXPECT_EQ(edit->text(), "#1A2b");
    EXPECT_EQ(Current(), MakeColor(0x1A, 0x2B, 0));
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "#1a2b00");
}

// A field render longer than a few milliseconds lets waiting input run
// between its rows: a key typed meanwhile counts like any other. The key
// comes while the first code is being applied, as it does in a slow render.
TEST_F(PickerInput, KeysTypedWhileACodeIsAppliedCount) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget* keys = QApplication::focusWidget();
    QLineEdit* edit = Control<TKNComboBox>("ComboBoxMainColor")->lineEdit();
    form->SetColorRGB(0x12, 0x34, 0x56);
    edit->selectAll();
    bool typed = false;
    // The R edit changes while "#" is being applied, and that is when F is typed. The flag lets
    // this happen only once, so the nested key cannot type again.
    QObject::connect(Control<TKNSpinEdit>("EditR"), &QLineEdit::textChanged, [&] {
        if (!typed) {
            typed = true;
            QTest::keyClick(keys, Qt::Key_F);
        }
    });
    QTest::keyClick(keys, Qt::Key_NumberSign, Qt::NoModifier);
    ASSERT_TRUE(typed);
    EXPECT_EQ(edit->text(), "#f");
    EXPECT_EQ(Current(), MakeColor(0xF0, 0, 0));
}

TEST_F(PickerInput, PasteTakesCodesAndIgnoresEverythingElse) {
    QClipboard* clipboard = QApplication::clipboard();
    struct Row {
        const char* name;
        QString text;
        TColor color;
    };
    // Text that is not a code, 4 << 20 characters of 'z', and binary bytes all leave the colour
    // alone. A code followed by 1 << 20 digits is still taken, and so is a colour name.
    const Row rows[] = {
        {"code", "#123456", MakeColor(0x12, 0x34, 0x56)},
        {"not a code", "hello", MakeColor(0x12, 0x34, 0x56)},
        {"megabytes", QString(4 << 20, QChar('z')), MakeColor(0x12, 0x34, 0x56)},
        {"megabytes after a code", "0x00FF0000" + QString(1 << 20, QChar('9')),
         MakeColor(0, 0, 255)},
        {"colour name", "CLLIME", MakeColor(0, 255, 0)},
        {"binary", QString::fromLatin1("\0\xff\x01#", 4), MakeColor(0, 255, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clipboard->setText(row.text);
        Control<QPushButton>("ButtonColorPaste")->click();
        EXPECT_EQ(Current(), row.color);
    }
    // The clipboard takes ownership of the QMimeData. Image data with no text on the clipboard
    // leaves the colour unchanged.
    auto* image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    clipboard->setMimeData(image);
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Current(), MakeColor(0, 255, 0)) << "no text on the clipboard";
    EXPECT_EQ(Control<TKNPanel>("PanelBeforeColor")->Color(), QColor(255, 0, 0))
        << "paste keeps the before colour";
    // Paste never adds to the history.
    EXPECT_TRUE(form->Session().history.Lines().empty());
}

TEST_F(PickerInput, CopyPutsTheFullCodeOutAndRecordsTheColour) {
    QClipboard* clipboard = QApplication::clipboard();
    QLineEdit* edit = Control<TKNComboBox>("ComboBoxMainColor")->lineEdit();
    edit->selectAll();
    // A partly typed "#12" is copied as the full code "#120000" and becomes the before colour.
    QTest::keyClicks(edit, "#12"); // a partly typed code
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), "#120000");
    EXPECT_EQ(Control<TKNPanel>("PanelBeforeColor")->Color(), QColor(0x12, 0, 0));

    form->SetColorRGB(255, 0, 0);
    form->Action(ActionId::ActionOptionLowerCase)->trigger();
    ChooseNotation(2);
    ASSERT_EQ(static_cast<int>(form->Session().notation), 2);
    Control<QPushButton>("ButtonColorCopy")->click();
    // Notation 2 with lower case on gives "0x000000ff" for red.
    EXPECT_EQ(clipboard->text(), "0x000000ff");
    Control<QPushButton>("ButtonColorCopy")->click();
    // Newest first and in upper case. Red was copied twice but appears once, so copying the same
    // colour again adds no line.
    EXPECT_EQ(form->Session().history.Lines(),
              (std::vector<std::string>{"#FF0000#FF0000", "#120000#120000"}));
}

TEST_F(PickerInput, AltOpenedCodeListRevealsThePictureUntilItIsClicked) {
    // Alt is held while Alt+Down opens the code list. After the list closes the picture shows and
    // the title changes; a click on the picture hides it and restores the title.
    QTest::keyPress(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_Alt);
    Control<TKNComboBox>("ComboBoxMainColor")->hidePopup();
    EXPECT_TRUE(Control<TKNImage>("ImageMerlin")->isVisible());
    EXPECT_EQ(form->windowTitle(), "kolvi - Merlin Lives!");
    EXPECT_FALSE(Control<TKNImage>("ImageMerlin")->Image().isNull());
    QTest::mouseClick(Control<TKNImage>("ImageMerlin"), Qt::LeftButton, {}, {16, 16});
    EXPECT_FALSE(Control<TKNImage>("ImageMerlin")->isVisible());
    EXPECT_EQ(form->windowTitle(), "kolvi");

    // Opening the list without Alt shows no picture.
    Control<TKNComboBox>("ComboBoxMainColor")->showPopup(); // without Alt
    Control<TKNComboBox>("ComboBoxMainColor")->hidePopup();
    EXPECT_FALSE(Control<TKNImage>("ImageMerlin")->isVisible());
}

} // namespace
} // namespace kolvi
