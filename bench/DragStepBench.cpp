// SPDX-License-Identifier: MIT
// Strip and field drag steps in the real main window (offscreen platform): the
// time from a mouse move event to every widget repainted, against a floor of
// repainting the same window with no picker work.
#include "ui/app/ApplicationSetup.h"
#include "ui/app/TForm1.h"
#include "ui/common/TKNAction.h"
#include "ui/controls/TKNImage.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Per-step times in milliseconds, picked from the sorted samples of one run of Measure.
struct Figures {
    double median;
    double p95;
    double worst;
};

// Each sample spans the step and the processEvents call that follows it, so queued repaints count
// as part of the step. After sorting, the median is the element at size/2, p95 the one at
// size*95/100 and worst the last; for the 1000 steps used here those are indices 500, 950 and 999.
Figures Measure(int steps, const std::function<void(int)>& step) {
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        const auto start = Clock::now();
        step(i);
        QApplication::processEvents(); // delivers the repaints
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 95 / 100], times.back()};
}

void Send(QWidget* widget, QEvent::Type type, QPoint at) {
    // A move carries no button of its own but reports the left one held, so widgets see a drag. A
    // press reports the left button in both places. A release names the left button as the one
    // that changed and reports none held.
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the widget's handler runs inside the timed
    // step rather than in a later event loop pass.
    QApplication::sendEvent(widget, &event);
}

void Report(const char* name, const Figures& figures, const Figures& floor) {
    std::printf("  %-12s median %.3f ms (%.1fx floor), p95 %.3f ms, worst %.3f ms\n", name,
                figures.median, figures.median / floor.median, figures.p95, figures.worst);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    kolvi::SetUpApplication();
    const QTemporaryDir folder;
    const QString settings = folder.filePath("kolvi.ini");
    // No lock: a kolvi running on the same desktop must not meet the bench.
    setenv("KOLVI_INSTANCE_CHANNEL", "null", 1);
    // The same temporary kolvi.ini is passed as both settings paths, so the bench never reads or
    // writes settings outside the temporary folder.
    kolvi::TForm1 form({}, kolvi::CreateInstanceChannel(), {settings, settings, {}});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    constexpr int Steps = 1000;

    // update() only schedules a repaint; Measure's processEvents performs it, so the floor is one
    // full repaint with no mouse handling.
    const Figures floor = Measure(Steps, [&](int) { form.update(); });
    std::printf("  floor        median %.3f ms (whole window repainted, no picker work)\n",
                floor.median);

    QWidget* strip = form.findChild<QWidget*>("ImageBaseImage");
    // The press comes before the loop so that every timed move is part of a held drag.
    Send(strip, QEvent::MouseButtonPress, {8, 0});
    const Figures stripDrag = Measure(Steps, [&](int i) {
        // Row follows a triangle wave over 0..252, rising for the first 253 steps of each 506 and
        // falling for the next 253; for example, i = 300 gives 505 - 300 = 205.
        const int row = i % 506 < 253 ? i % 506 : 505 - i % 506;
        Send(strip, QEvent::MouseMove, {8, row});
    });
    Send(strip, QEvent::MouseButtonRelease, {8, 100});
    Report("strip drag", stripDrag, floor);

    QWidget* field = form.findChild<QWidget*>("ImageMainImage");
    Send(field, QEvent::MouseButtonPress, {0, 0});
    const Figures fieldDrag = Measure(Steps, [&](int i) {
        // Both coordinates change on every step, by 7 across and 3 down, wrapping at 256; for
        // example, i = 40 gives (24, 120).
        Send(field, QEvent::MouseMove, {(i * 7) % 256, (i * 3) % 256});
    });
    Send(field, QEvent::MouseButtonRelease, {10, 10});
    Report("field drag", fieldDrag, floor);
    return 0;
}
