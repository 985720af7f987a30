// SPDX-License-Identifier: MIT
#include "ui/controls/TKNSpeedEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kolvi {
namespace {

struct SpeedEdit : ::testing::Test {
    void Show(bool frame) {
        edit.setFrame(frame);
        // Without a frame the edit is 16 high, with one 20; 80 W's overflow the 269 width, so the
        // cursor at the end marks where the text area stops.
        edit.resize(269, frame ? 20 : 16);
        edit.setText(QString(80, QLatin1Char('W')));
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    // Where the cursor stands after text too long for the edit: a few pixels
    // before the text area's right end.
    int CursorAtTheEnd() {
        // Moves the cursor to the end without selecting, then takes its rectangle's centre from
        // the input method query.
        edit.end(false);
        return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }
    QToolButton* Button() { return edit.findChild<QToolButton*>("KNSpeedButton"); }

    TKNSpeedEdit edit{"EditShortCut", nullptr};
};

TEST_F(SpeedEdit, WithoutAFrameTheButtonTakesTheClientHeightAtTheRightEnd) {
    Show(false);
    ASSERT_NE(Button(), nullptr);
    // Without a frame the 16 by 16 button fills the height at 269 - 16 = 253, and the text ends
    // within 6 pixels before it.
    EXPECT_EQ(Button()->geometry(), QRect(253, 0, 16, 16));
    EXPECT_LE(CursorAtTheEnd(), 253);
    EXPECT_GE(CursorAtTheEnd(), 253 - 6) << "the text area ends at the button";
}

TEST_F(SpeedEdit, WithAFrameTheButtonIsSquareInsideItAndTheTextStopsAtIt) {
    Show(true);
    // With a frame the button is square, inside the border at top, bottom and right, and within 4
    // pixels of the right edge.
    const QRect button = Button()->geometry();
    EXPECT_EQ(button.width(), button.height());
    EXPECT_GT(button.top(), 0);
    EXPECT_LT(button.bottom(), edit.height() - 1);
    EXPECT_LT(button.right(), edit.width() - 1);
    EXPECT_GE(button.right(), edit.width() - 4) << "at the right end, inside the border";
    EXPECT_LE(CursorAtTheEnd(), button.left());
    EXPECT_GE(CursorAtTheEnd(), button.left() - 6) << "the text area ends at the button";
    edit.resize(300, 20);
    // Widening the edit by 31 moves the button's right edge by 31.
    EXPECT_EQ(Button()->geometry().right() - button.right(), 300 - 269) << "follows a resize";
}

TEST_F(SpeedEdit, CaptionClickAndEnabledTogether) {
    Show(true);
    EXPECT_TRUE(Button()->text().isEmpty()) << "no caption until one is set";
    edit.SetButtonCaption(QStringLiteral("×"));
    EXPECT_EQ(Button()->text(), QStringLiteral("×"));
    EXPECT_EQ(Button()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(edit.cursor().shape(), Qt::IBeamCursor);

    // One click raises ButtonClick once; while the edit is disabled its button is too, and a click
    // adds nothing.
    QSignalSpy clicks(&edit, &TKNSpeedEdit::ButtonClick);
    QTest::mouseClick(Button(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
    edit.setEnabled(false);
    EXPECT_FALSE(Button()->isEnabled());
    QTest::mouseClick(Button(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1) << "a disabled button raises nothing";
    edit.setEnabled(true);
    EXPECT_TRUE(Button()->isEnabled());
}

} // namespace
} // namespace kolvi
