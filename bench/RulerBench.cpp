// SPDX-License-Identifier: MIT
// The ruler's costs at the screen sizes it meets (tools/bench prints the
// ratios): a mark-drag step (the bare scale copied, band, lines and label
// drawn, the image widget repainted) against a plain copy of the same bytes,
// and a show's drawing of both scales.
#include "core/ruler/RulerGeometry.h"
#include "ui/app/ApplicationSetup.h"
#include "ui/controls/TKNImage.h"
#include "ui/ruler/RulerPainting.h"

#include <QApplication>
#include <QPolygon>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace kolvi;

// The ink is built from QApplication::font(), so it must be made after SetUpApplication has run in
// main.
RulerInk Ink() {
    return {QApplication::font(), QColor(0, 0, 0), QColor(255, 255, 225), 1.0};
}

void BM_CopyBareScaleFloor(benchmark::State& state) {
    // The bitmap has the same shape as the horizontal bare scale of a mark drag. The copy covers
    // Stride() * RulerBand bytes, row padding included.
    const Bitmap24 bare(static_cast<int>(state.range(0)) - RulerBand, RulerBand);
    std::vector<std::uint8_t> copy(bare.Stride() * RulerBand);
    for (auto _ : state) {
        std::memcpy(copy.data(), bare.Bytes(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyBareScaleFloor)->Arg(1920)->Arg(3840);

void BM_MarkDragStep(benchmark::State& state) {
    const int screenWidth = static_cast<int>(state.range(0));
    Bitmap24 bare(screenWidth - RulerBand, RulerBand);
    const RulerInk ink = Ink();
    // The bare scale is drawn once before the loop; each timed step only marks it and repaints.
    DrawBareScale(bare, true, ink);
    TKNImage image("ImageRulerH", nullptr);
    image.resize(screenWidth, RulerBand);
    // The widget is shown and pending events are handled first, so the timed repaint() paints a
    // visible widget.
    image.show();
    QApplication::processEvents();
    int x = 0;
    for (auto _ : state) {
        // The mark end advances 7 pixels per step and wraps within the scale's width: 0, 7, 14,
        // and so on.
        x = (x + 7) % (screenWidth - RulerBand);
        const MarkLabelText label =
            LayOutMarkLabel(true, std::min(x, 100), std::max(x, 100), 1.0, RulerBand, ink.font);
        image.SetImage(MarkedScale(bare, true, SpanMark(true, 100, x, label.size), ink, label));
        // repaint() paints synchronously, so the widget's paint falls inside the timed step.
        image.repaint();
    }
}
BENCHMARK(BM_MarkDragStep)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);

void BM_ShowScales(benchmark::State& state) {
    const int sw = static_cast<int>(state.range(0));
    const int sh = static_cast<int>(state.range(1));
    const RulerInk ink = Ink();
    for (auto _ : state) {
        // Both bitmaps are created inside the loop, so their allocation counts as part of a show.
        Bitmap24 vertical(RulerBand, sh - RulerBand);
        Bitmap24 horizontal(sw - RulerBand, RulerBand);
        DrawBareScale(vertical, false, ink);
        DrawBareScale(horizontal, true, ink);
        QPolygon region;
        for (const Point& corner : RulerRegion(sw, sh)) {
            region << QPoint(corner.x, corner.y);
        }
        // QImage::copy() makes a deep copy, so the timing includes copying the pixels out of the
        // bitmaps.
        const QImage shownV = BitmapImage(vertical).copy();
        const QImage shownH = BitmapImage(horizontal).copy();
        // The region and images are passed to DoNotOptimize so their construction cannot be
        // dropped.
        benchmark::DoNotOptimize(QRegion(region).boundingRect());
        benchmark::DoNotOptimize(shownV.constBits());
        benchmark::DoNotOptimize(shownH.constBits());
    }
}
BENCHMARK(BM_ShowScales)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Application setup runs before any benchmark, because Ink() and TKNImage depend on the
    // application and its font.
    kolvi::SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
