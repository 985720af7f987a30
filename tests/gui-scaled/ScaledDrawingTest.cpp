// SPDX-License-Identifier: MIT
// The picker and the option window on a screen with a scale factor (2 or 1.5,
// one program for each): every drawn line lies on whole device pixels, and a
// click picks the colour its pixel shows. The expected device pixels are read
// off the drawing rule by hand: logical pixel v covers device pixels
// floor(v * ratio) up to floor((v + 1) * ratio); a line is floor(ratio)
// device pixels wide, at least one.
#include "OptionWindowFixture.h"

#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/lists/ColorListView.h"
#include "ui/lists/TForm2.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace kolvi {
namespace {

struct Probe {
    int x;
    int y;
    enum Expect { Ink, Fill, Back } expect;
};

struct Expectations {
    double ratio;
    std::vector<Probe> ring;   // from the field's device origin; marker at (100, 100)
    std::vector<Probe> swatch; // the first list row's swatch, from the list's origin
    std::vector<Probe> bevel;  // the base colour swatch: Ink dark, Back light
    int captureBlock;          // device pixels of one sampled pixel in the capture
};

const Expectations& Expected() {
    static const std::vector<Expectations> table = {
        {2.0,
         {{196, 192, Probe::Ink},
          {206, 193, Probe::Ink},
          {206, 192, Probe::Fill},
          {200, 200, Probe::Fill}},
         {{8, 2, Probe::Ink},
          {9, 3, Probe::Ink},
          {10, 4, Probe::Fill},
          {39, 21, Probe::Ink},
          {37, 19, Probe::Fill},
          {40, 4, Probe::Back}},
         {{0, 0, Probe::Ink},
          {1, 1, Probe::Ink},
          {2, 2, Probe::Fill},
          {63, 33, Probe::Back},
          {62, 32, Probe::Back},
          {61, 31, Probe::Fill}},
         8},
        {1.5,
         {{147, 144, Probe::Ink},
          {154, 145, Probe::Ink},
          {154, 144, Probe::Fill},
          {150, 150, Probe::Fill}},
         {{6, 1, Probe::Ink},
          {7, 2, Probe::Fill},
          {29, 15, Probe::Ink},
          {28, 14, Probe::Fill},
          {30, 2, Probe::Back}},
         {{0, 0, Probe::Ink}, {1, 1, Probe::Fill}, {47, 25, Probe::Back}, {46, 24, Probe::Fill}},
         6},
    };
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Expectations& row : table) {
        if (row.ratio == ratio) {
            return row;
        }
    }
    ADD_FAILURE() << "no expectations for ratio " << ratio;
    return table.front();
}

struct ScaledScreen : OptionWindow {
    // A window as the screen shows it, and where a control starts in it.
    QImage Grab(QWidget* shown) { return shown->grab().toImage(); }
    // Where an image starts: its logical position times the ratio, rounded.
    QPoint DeviceOrigin(QWidget* control) {
        return (QPointF(control->mapTo(control->window(), QPoint(0, 0))) * Expected().ratio)
            .toPoint();
    }
};

TEST_F(ScaledScreen, TheFieldsRingIsDrawnInDevicePixelsAndAClickPicksThePixelItShows) {
    auto* field = Control<TKNImage>("ImageMainImage");
    form->SetColorRGB(255, 0, 0);
    QTest::mouseClick(field, Qt::LeftButton, {}, {100, 100});
    EXPECT_EQ(form->Picker().FieldX(), 100);
    EXPECT_EQ(form->Picker().FieldY(), 100);
    const QImage picker = Grab(form.get());
    const QPoint origin = DeviceOrigin(field);
    const int ratio = static_cast<int>(Expected().ratio * 2);
    // The pixel the click landed on shows the picked colour.
    const QPoint clicked = origin + QPoint(100 * ratio / 2, 100 * ratio / 2);
    EXPECT_EQ(FromQColor(picker.pixelColor(clicked)), form->CurrentColor());
    for (const Probe& p : Expected().ring) {
        const QColor shown = picker.pixelColor(origin + QPoint(p.x, p.y));
        if (p.expect == Probe::Ink) {
            EXPECT_EQ(shown, QColor(Qt::black)) << p.x << "," << p.y;
        } else {
            EXPECT_NE(shown, QColor(Qt::black)) << p.x << "," << p.y;
        }
    }
}

TEST_F(ScaledScreen, SwatchFramesAndBevelsLieOnWholeDevicePixels) {
    auto* list = Part<ColorListView>("ListBoxColorList");
    list->clearSelection();
    const QImage rows = list->viewport()->grab().toImage();
    const QColor frame = ToQColor(ResolveColor(clWindowText));
    const QColor back = ToQColor(ResolveColor(clWindow));
    for (const Probe& p : Expected().swatch) {
        const QColor shown = rows.pixelColor(p.x, p.y);
        if (p.expect == Probe::Ink) {
            EXPECT_EQ(shown, frame) << p.x << "," << p.y;
        } else if (p.expect == Probe::Back) {
            EXPECT_EQ(shown, back) << p.x << "," << p.y;
        } else {
            EXPECT_NE(shown, frame) << p.x << "," << p.y;
            EXPECT_NE(shown, back) << p.x << "," << p.y;
        }
    }
    auto* swatch = Control<TKNPanel>("PanelBaseColor");
    const QImage bevel = swatch->grab().toImage();
    for (const Probe& p : Expected().bevel) {
        const QColor expected = p.expect == Probe::Ink    ? swatch->palette().color(QPalette::Dark)
                                : p.expect == Probe::Back ? swatch->palette().color(QPalette::Light)
                                                          : ToQColor(form->Picker().BaseColor());
        EXPECT_EQ(bevel.pixel(p.x, p.y), expected.rgb()) << p.x << "," << p.y;
    }
}

TEST_F(ScaledScreen, TheCursorCaptureShowsEachSampledPixelAsOneBlockAndAClickPicksIt) {
    TForm2& options = form->OptionWindow();
    QImage sample(9, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            sample.setPixel(x, y, qRgb(x * 20, y * 20, 7));
        }
    }
    form->Session().cursorSample = sample;
    options.ShowCursorSample();
    auto* capture = options.findChild<TKNImage*>("ImageCursorColor");
    ASSERT_NE(capture, nullptr);
    const QImage optionWindow = Grab(&options);
    const QPoint origin = DeviceOrigin(capture);
    const int block = Expected().captureBlock;
    for (const int i : {0, 1, 4, 8}) {
        EXPECT_EQ(optionWindow.pixelColor(origin + QPoint(i * block, i * block)),
                  sample.pixelColor(i, i));
        EXPECT_EQ(
            optionWindow.pixelColor(origin + QPoint(i * block + block - 1, i * block + block - 1)),
            sample.pixelColor(i, i));
    }
    // Logical (10, 10) is sampled pixel 2 in both ratios (device 20 or 15).
    QTest::mouseClick(capture, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(form->CurrentColor(), FromQColor(sample.pixelColor(2, 2)));
}

} // namespace
} // namespace kolvi
