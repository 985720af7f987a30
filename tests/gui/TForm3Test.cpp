// SPDX-License-Identifier: MIT
#include "TForm1Fixture.h"
#include "TestHost.h"

#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/ruler/TForm3.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace kolvi {
namespace {

// Delivers one synthetic mouse event straight to the widget, bypassing the event queue, with the
// global position mapped from the local one.
void Send(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A release reports no button still held; a press or move reports the given button as held,
    // which is what a drag handler sees during a move.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    // For a move the changing button is NoButton, as for real moves; a press or release names the
    // button that changed.
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Opaque red in QRgb's ARGB layout; At() forces full alpha, so a mark compares equal whatever the
// image's alpha channel holds.
constexpr QRgb Red = 0xFFFF0000;

// What a test does with the ruler, whoever hosts it.
struct RulerSteps {
    // Looks up a ruler child by object name; a missing name gives null, so every caller relies on
    // these names existing.
    template <class W> W* Part(const char* name) { return ruler->findChild<W*>(name); }
    // Reads one pixel in the image's own coordinates, with alpha set to 0xFF so only the colour
    // counts.
    QRgb At(const char* image, QPoint p) {
        return Part<TKNImage>(image)->Image().pixel(p) | 0xFF000000;
    }
    // One whole left-button gesture: press at from, a single move to to, release at to; the same
    // point twice makes a click with no drag.
    void Mark(const char* image, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        auto* target = Part<TKNImage>(image);
        Send(target, QEvent::MouseButtonPress, Qt::LeftButton, from, modifiers);
        Send(target, QEvent::MouseMove, Qt::LeftButton, to, modifiers);
        Send(target, QEvent::MouseButtonRelease, Qt::LeftButton, to, modifiers);
    }
    // Each fixture's SetUp sets it; every step dereferences it, so no step may run before SetUp.
    TForm3* ruler = nullptr;
};

// The real ruler in ruler mode, entered by the key a user presses.
struct Ruler : TForm1Fixture, RulerSteps {
    // The picker window must be active first, so that Ctrl+R reaches a focused widget of it, as a
    // user's key would.
    void SetUp() override {
        TForm1Fixture::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        ruler = &form->RulerWindow();
        ASSERT_NE(ruler, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ruler));
    }
};

// The ruler alone, over a test host that hands it its commands as the picker
// does.
struct HostedRuler : ::testing::Test, RulerSteps {
    void SetUp() override {
        // Set before TForm3 is built from the host, so the ruler starts from this rectangle.
        host.session.rulerRect = QRect(189, 489, 215, 139);
        owned = std::make_unique<TForm3>(host);
        ruler = owned.get();
        // The clear command is wired to ShowRulers, so triggering it at the end of
        // MarksSpansAndSnapping erases every mark.
        host.OnCommand(ActionId::ActionRulerClear, [this] { ruler->ShowRulers(); });
        ruler->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ruler));
    }

    TestHost host;
    std::unique_ptr<TForm3> owned;
};

TEST_F(Ruler, CtrlRSwitchesBothWaysAndOnlyOneWindowShows) {
    EXPECT_TRUE(ruler->isVisible());
    EXPECT_FALSE(form->isVisible());
    // In ruler mode the picker's colour copy is disabled and the ruler's clear enabled; after
    // switching back the clear is disabled again.
    EXPECT_FALSE(form->Action(ActionId::ActionEditColorCopy)->isEnabled());
    EXPECT_TRUE(form->Action(ActionId::ActionRulerClear)->isEnabled());
    QTest::keyClick(ruler, Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(ruler->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Action(ActionId::ActionRulerClear)->isEnabled());
    // Back in picker mode the ruler's plain keys are no commands.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QPoint before = ruler->pos();
    // In ruler mode an arrow key nudges the ruler (see StripsAndCommandsKeepTheSizeLimits); here
    // its position must not change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(ruler->pos(), before);
}

TEST_F(HostedRuler, MarksSpansAndSnapping) {
    // A click with no drag marks one point: a red line across the band at x 120 and a red strip
    // along the top rows from the origin, not reaching row 6.
    Mark("ImageRulerH", {120, 20}, {120, 20});
    EXPECT_EQ(At("ImageRulerH", {120, 39}), Red) << "the line across the band";
    EXPECT_EQ(At("ImageRulerH", {60, 2}), Red) << "the band from the origin";
    EXPECT_NE(At("ImageRulerH", {60, 6}), Red);

    // A Shift drag marks the span from the anchor at 50 to the end at 200: a line at each end, the
    // strip only between them.
    Mark("ImageRulerV", {20, 50}, {20, 200}, Qt::ShiftModifier);
    EXPECT_EQ(At("ImageRulerV", {30, 50}), Red) << "a line at the anchor";
    EXPECT_EQ(At("ImageRulerV", {30, 200}), Red) << "and at the end";
    EXPECT_EQ(At("ImageRulerV", {2, 120}), Red);
    EXPECT_NE(At("ImageRulerV", {2, 40}), Red) << "nothing before the span";
    EXPECT_EQ(At("ImageRulerH", {120, 39}), Red) << "the other ruler keeps its mark";

    // With Ctrl the point snaps, here 137 to 135, and the new mark replaces the earlier one on the
    // same ruler.
    Mark("ImageRulerH", {137, 20}, {137, 20}, Qt::ControlModifier);
    EXPECT_EQ(At("ImageRulerH", {135, 39}), Red) << "137 snaps to 135";
    EXPECT_NE(At("ImageRulerH", {120, 39}), Red) << "one mark per ruler";

    // A drag ending left of the origin is clamped, so the mark falls at 0.
    Mark("ImageRulerH", {80, 20}, {-50, 20});
    EXPECT_EQ(At("ImageRulerH", {0, 39}), Red) << "left of the origin marks 0";

    // The right button starts no mark and does not end a left drag.
    auto* top = Part<TKNImage>("ImageRulerH");
    // A right-button press and release at 300 leave no mark there.
    Send(top, QEvent::MouseButtonPress, Qt::RightButton, {300, 20});
    Send(top, QEvent::MouseButtonRelease, Qt::RightButton, {300, 20});
    EXPECT_NE(At("ImageRulerH", {300, 39}), Red);

    host.Action(ActionId::ActionRulerClear)->trigger();
    EXPECT_NE(At("ImageRulerH", {0, 39}), Red);
    EXPECT_NE(At("ImageRulerV", {30, 200}), Red);
}

TEST_F(Ruler, StripsAndCommandsKeepTheSizeLimits) {
    // From 150 by 150, the shrink command takes 100 off the width and stops at 80 (150 - 100 = 50
    // is too small); the grow command adds 100 to the height, 150 + 100 = 250.
    ruler->resize(150, 150);
    form->Action(ActionId::ActionRulerHDown)->trigger();
    EXPECT_EQ(ruler->width(), 80) << "150 - 100 stops at 80";
    form->Action(ActionId::ActionRulerVUp)->trigger();
    EXPECT_EQ(ruler->height(), 250);

    auto* strip = Part<TKNPanel>("PanelWidth");
    ruler->resize(300, 300);
    // Dragging the width strip resizes the ruler; a move far to the left clamps the width at 80.
    Send(strip, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    Send(strip, QEvent::MouseMove, Qt::LeftButton, {-400, 5});
    EXPECT_EQ(ruler->width(), 80);
    // The next move goes on from the clamped state and gives 110, where an offset from the press
    // at 5 applied to 300 would give 325.
    Send(strip, QEvent::MouseMove, Qt::LeftButton, {30, 5});
    EXPECT_EQ(ruler->width(), 110) << "further moves go on from the clamped width";
    Send(strip, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 5});

    const QPoint before = ruler->pos();
    // Each arrow key moves the ruler one pixel.
    QTest::keyClick(ruler, Qt::Key_Right);
    QTest::keyClick(ruler, Qt::Key_Down);
    EXPECT_EQ(ruler->pos(), before + QPoint(1, 1));
}

TEST_F(Ruler, CursorCommandsMarkAndSizeAtThePointer) {
    // The ruler images start 40 pixels into the window, so the pointer at (170, 110) in window
    // coordinates is 130 on the top scale and 70 on the left one.
    ruler->setGeometry(50, 40, 400, 300);
    QCursor::setPos(ruler->mapToGlobal(QPoint(40 + 130, 40 + 70)));
    QTest::keyClick(ruler, Qt::Key_M);
    EXPECT_EQ(At("ImageRulerH", {130, 39}), Red);
    EXPECT_EQ(At("ImageRulerV", {39, 70}), Red);

    QCursor::setPos(ruler->mapToGlobal(QPoint(10, 10))); // the corner square
    QTest::keyClick(ruler, Qt::Key_M);
    EXPECT_EQ(At("ImageRulerH", {0, 39}), Red) << "left of the origin marks 0";
    // S sizes the window from the pointer; both cases here come to the pointer plus 65 by 25: (10,
    // 10) gives 75 by 35, raised to the 80 by 80 minimum, and (200, 150) gives 265 by 175.
    QTest::keyClick(ruler, Qt::Key_S);
    EXPECT_EQ(ruler->size(), QSize(80, 80)) << "75 x 35, raised to the minimum";

    QCursor::setPos(ruler->mapToGlobal(QPoint(200, 150)));
    QTest::keyClick(ruler, Qt::Key_S);
    EXPECT_EQ(ruler->size(), QSize(265, 175));
}

TEST_F(Ruler, ARulerMinimisedWhenLeftComesBackShown) {
    // The ruler is minimised, then left for picker mode through the forwarded -p; coming back with
    // -r must show it restored, not minimised.
    ruler->showMinimized();
    form->WMCopyData({"-p"});
    ASSERT_TRUE(form->isVisible());
    form->WMCopyData({"-r"});
    EXPECT_TRUE(ruler->isVisible());
    EXPECT_FALSE(ruler->isMinimized());
}

TEST_F(Ruler, ForwardedArgumentsSwitchModeAndTheTitleDotFollowsActivation) {
    // Forwarded arguments switch modes as Ctrl+R does, and set or clear the check of
    // ActionOptionRulerRun with the mode.
    form->WMCopyData({"-p"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ruler->isVisible());
    EXPECT_FALSE(form->Action(ActionId::ActionOptionRulerRun)->isChecked());
    form->WMCopyData({"-r", "-restore"});
    EXPECT_TRUE(ruler->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Action(ActionId::ActionOptionRulerRun)->isChecked());

    auto* dot = Part<TKNPanel>("PanelTitle");
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(dot->Color(), ToQColor(ResolveColor(clInactiveCaption)));
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(dot->Color(), ToQColor(ResolveColor(clActiveCaption)));
}

TEST_F(Ruler, PopupMenuHoldsTheRulerAndMainCommands) {
    QStringList items;
    // Separators become "-" and submenus "menu", so the comparison checks the order and kind of
    // entries, not submenu captions.
    for (QAction* action : Part<QMenu>("PopupMenuMain")->actions()) {
        items << (action->isSeparator() ? "-" : action->menu() ? "menu" : action->objectName());
    }
    EXPECT_EQ(items, (QStringList{"ActionRulerPicker", "-", "ActionRulerClear", "-", "menu", "-",
                                  "ActionEditMinimize", "ActionEditClose"}));
    QStringList options;
    for (QAction* action : Part<QMenu>("MenuRuleOption")->actions()) {
        options << action->objectName();
    }
    EXPECT_EQ(options, (QStringList{"ActionRulerMainColor", "ActionRulerStayOnTop",
                                    "ActionOptionMinimizeHide", "ActionOptionRulerRun",
                                    "ActionOptionMutex"}));
}

TEST_F(Ruler, TheColourBarShowsTheCurrentColourWhenAsked) {
    // The bar starts hidden in the info-text colour; ActionRulerMainColor shows it, and
    // PanelMainColor then follows the picker's current colour.
    auto* bar = Part<TKNPanel>("PanelMain");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->Color(), ToQColor(ResolveColor(clInfoText)));
    form->Action(ActionId::ActionRulerMainColor)->trigger();
    EXPECT_TRUE(bar->isVisible());
    form->SetColorRGB(0, 0, 255);
    EXPECT_EQ(Part<TKNPanel>("PanelMainColor")->Color(), QColor(0, 0, 255));
    // A double click on the bar goes back to the picker.
    QTest::mouseDClick(Part<TKNPanel>("PanelMainColor"), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ruler->isVisible());
}

TEST_F(Ruler, TheRectangleAtCloseIsSavedAlsoFromTheTray) {
    // The ruler is hidden before the close, yet its geometry must be written under [Ruler] with
    // CRLF line ends.
    ruler->setGeometry(300, 200, 250, 180);
    ruler->hide(); // as in the tray
    form->Action(ActionId::ActionEditClose)->trigger();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[Ruler]\r\nX=300\r\nY=200\r\nW=250\r\nH=180\r\n"));
}

TEST_F(HostedRuler, LabelsShowWholeInsideTheirBand) {
    ruler->setGeometry(50, 40, 500, 400);
    const QColor line = ToQColor(ResolveColor(clInfoText));
    const QColor fill = ToQColor(ResolveColor(clInfoBk));
    {
        SCOPED_TRACE("a span from the origin to 20");
        // A span from 0 to 20 gives the label "20[px]"; a reference image draws that text with the
        // ruler's font and colours, for comparison with the band from y 5.
        Mark("ImageRulerH", {0, 20}, {20, 20}, Qt::ShiftModifier);
        // The label's text drawn at the band's start: every column of it.
        const QString text = "20[px]";
        const QFontMetrics metrics(ruler->font());
        QImage expected(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
        expected.fill(fill);
        QPainter painter(&expected);
        painter.setFont(ruler->font());
        painter.setPen(line);
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop, text);
        painter.end();
        const QImage shown = Part<TKNImage>("ImageRulerH")
                                 ->Image()
                                 .copy(QRect(QPoint(0, 5), expected.size()))
                                 .convertToFormat(QImage::Format_RGB32);
        // The red lines at 0 and 20 cross the label; the rest is its text.
        int differing = 0;
        // Counts differing pixels, skipping columns 0 and 20, where the span's red lines cross the
        // label.
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                differing += x != 0 && x != 20 && shown.pixel(x, y) != expected.pixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
    {
        SCOPED_TRACE("a long length on the left band");
        // A single mark at 345 on the left band; for two font heights below it, column 39 keeps
        // the line colour, so the label stops short of the inner edge.
        Mark("ImageRulerV", {20, 345}, {20, 345});
        // The label ends before the band's inner edge, whose line shows beside it.
        for (int y = 346; y < 346 + 2 * QFontMetrics(ruler->font()).height(); ++y) {
            ASSERT_EQ(QColor(At("ImageRulerV", {39, y})), line) << y;
        }
    }
    {
        SCOPED_TRACE("a mark at the far end of the top band");
        Mark("ImageRulerH", {440, 20}, {440, 20});
        // The top band's visible part ends where the width strip starts: 40 pixels of the left
        // band plus the strip's width before the window's right edge.
        const int visibleEnd = ruler->width() - 40 - Part<TKNPanel>("PanelWidth")->width();
        bool textBeyond = false;
        // No pixel in rows 7 to 19 of the 40 columns from that end may be in the text colour.
        for (int x = visibleEnd; x < visibleEnd + 40; ++x) {
            for (int y = 7; y < 20; ++y) {
                textBeyond = textBeyond || QColor(At("ImageRulerH", {x, y})) == line;
            }
        }
        EXPECT_FALSE(textBeyond) << "nothing of the label under the strip";
    }
}

TEST_F(HostedRuler, TheStripsShowInTheRulersColourOverTheScales) {
    ruler->setGeometry(50, 40, 300, 200);
    // The whole window is grabbed so the strips are seen as drawn over the scales.
    const QImage shown = ruler->grab().toImage();
    const QColor fill = ToQColor(ResolveColor(clInfoBk));
    // The top 40 rows of the rightmost 10 columns, and the left 40 columns of the bottom 10 rows,
    // must all be the fill colour.
    for (int y = 0; y < 40; ++y) {
        for (int x = 290; x < 300; ++x) {
            ASSERT_EQ(shown.pixelColor(x, y), fill) << x << "," << y;
        }
    }
    for (int x = 0; x < 40; ++x) {
        for (int y = 190; y < 200; ++y) {
            ASSERT_EQ(shown.pixelColor(x, y), fill) << x << "," << y;
        }
    }
}

} // namespace
} // namespace kolvi
