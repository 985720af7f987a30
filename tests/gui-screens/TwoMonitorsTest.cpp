// SPDX-License-Identifier: MIT
#include "TForm1Fixture.h"

#include "ui/ruler/TForm3.h"

#include <QGuiApplication>
#include <QScreen>

namespace kolvi {
namespace {

// Two monitors side by side: 1280 x 1024 at (0, 0), 1024 x 768 at (1280, 0).
struct TwoMonitors : TForm1Fixture {
    TForm3& Ruler() { return form->RulerWindow(); }
    // Drops the running form, writes a settings file that starts in ruler mode with the given
    // [Ruler] lines, then opens a new form.
    void StartInRulerMode(const QByteArray& ruler) {
        form.reset();
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Options]\r\nRulerRun=1\r\n[Ruler]\r\n" + ruler);
        file.close();
        Open();
        ASSERT_TRUE(Ruler().isVisible());
    }
};

TEST_F(TwoMonitors, TheRulerMeasuresOnTheMonitorThatHoldsItsCorner) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // X=1400 lies on the right monitor (1280 to 2304), so the ruler measures 1024 x 768.
    StartInRulerMode("X=1400\r\nY=100\r\nW=300\r\nH=200\r\n");
    EXPECT_EQ(Ruler().ScreenSize(), QSize(1024, 768));
    // Twelve steps are enough to exceed 1024, so the width stops at the monitor's width.
    for (int i = 0; i < 12; ++i) {
        form->Action(ActionId::ActionRulerHUp)->trigger();
    }
    EXPECT_EQ(Ruler().width(), 1024) << "at most the right monitor's width";

    Ruler().move(100, 100);
    EXPECT_EQ(Ruler().ScreenSize(), QSize(1280, 1024)) << "measured again on the left monitor";
    for (int i = 0; i < 4; ++i) {
        form->Action(ActionId::ActionRulerHUp)->trigger();
    }
    EXPECT_EQ(Ruler().width(), 1280);
}

TEST_F(TwoMonitors, ARulerKeptOnAMonitorThatIsGoneComesBackOntoTheNearestOne) {
    StartInRulerMode("X=4000\r\nY=300\r\nW=300\r\nH=200\r\n");
    // X=4000 is past both monitors: the ruler is pulled back until its right edge meets 2304, the
    // right monitor's end, so x = 2004.
    EXPECT_EQ(Ruler().geometry(), QRect(2304 - 300, 300, 300, 200));
    form.reset();
    StartInRulerMode("X=1500\r\nY=700\r\nW=300\r\nH=200\r\n");
    EXPECT_EQ(Ruler().geometry(), QRect(1500, 700, 300, 200))
        << "reachable on the right monitor: kept as it is";
    form.reset();
    // Only its far end on a screen: the corner square that moves it is not.
    StartInRulerMode("X=-1000\r\nY=100\r\nW=1300\r\nH=200\r\n");
    // A width of 1300 is cut to the left monitor's 1280, and x moves from -1000 to 0.
    EXPECT_EQ(Ruler().geometry(), QRect(0, 100, 1280, 200))
        << "onto the left monitor, within its width";
}

} // namespace
} // namespace kolvi
