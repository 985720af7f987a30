// SPDX-License-Identifier: MIT
#include "core/color/ColorPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace kolvi {
namespace {

// The listener keeps the last colours reported and counts CurrentColorSet and FieldImageChanged
// calls. onRow, when set, runs inside each FieldRowRendered, so a test can act between the rows of
// a render.
struct RecordingListener : PickerListener {
    void CurrentColorSet(TColor color) override {
        current = color;
        ++currentSets;
    }
    void BaseColorSet(TColor color) override { base = color; }
    void FieldImageChanged() override { ++fieldImages; }
    void MarkerPlaced() override {}
    void StripImageChanged() override {}
    void SliderImageChanged() override {}
    // Rows are reported while a render runs, which is the only point where a test can step in
    // mid-render.
    void FieldRowRendered(int) override {
        if (onRow) {
            onRow();
        }
    }
    TColor current = 0xFFFFFFFF;
    TColor base = 0;
    int currentSets = 0;
    int fieldImages = 0;
    std::function<void()> onRow;
};

// Members are built in order, so listener exists before picker is built with a reference to it.
struct PickerFixture : ::testing::Test {
    RecordingListener listener;
    ColorPicker picker{listener};
    // Every test switches mode through both calls, setting the mode and then applying it.
    void Mode(int mode) {
        picker.SetPickerMode(static_cast<std::int16_t>(mode));
        picker.ApplyMode();
    }
};

TEST_F(PickerFixture, SetColorRGBPlacesTheMarkerAndReadsTheFieldBack) {
    struct Row {
        const char* name;
        int r, g, b;
        int baseRow, fieldX, fieldY;
        TColor current;
    };
    // In these rows FieldY is 255 minus the largest component (200 gives 55, 128 gives 127),
    // FieldX is 0 for greys and 255 for full colours, and greys sit on base row 0. Out-of-range
    // input clamps, so 300, -5, 0 reads as pure red.
    const Row rows[] = {
        {"worked example", 200, 100, 50, 238, 192, 55, MakeColor(200, 100, 50)},
        {"black", 0, 0, 0, 0, 0, 255, 0},
        {"grey", 128, 128, 128, 0, 0, 127, MakeColor(128, 128, 128)},
        {"pure red", 255, 0, 0, 0, 255, 0, MakeColor(255, 0, 0)},
        {"pure blue", 0, 0, 255, 84, 255, 0, MakeColor(0, 0, 255)},
        {"pure green", 0, 255, 0, 168, 255, 0, MakeColor(0, 255, 0)},
        {"white", 255, 255, 255, 0, 0, 0, MakeColor(255, 255, 255)},
        {"clamped", 300, -5, 0, 0, 255, 0, MakeColor(255, 0, 0)},
        {"yellow", 255, 255, 0, 210, 255, 0, MakeColor(255, 255, 0)},
    };
    Mode(FullColorMode);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        picker.SetColorRGB(row.r, row.g, row.b);
        EXPECT_EQ(picker.BaseRow(), row.baseRow);
        EXPECT_EQ(picker.FieldX(), row.fieldX);
        EXPECT_EQ(picker.FieldY(), row.fieldY);
        EXPECT_EQ(picker.CurrentColor(), row.current);
        EXPECT_EQ(listener.current, row.current);
        // SetColorRGB finishes its render before returning, so no render is left running.
        EXPECT_FALSE(picker.RenderBusy());
    }
}

TEST_F(PickerFixture, FieldPositionOfTheWorkedExample) {
    // FieldPosition also places the marker: FieldX and FieldY read 192 and 55 afterwards on a
    // fresh picker.
    EXPECT_EQ(picker.FieldPosition(200, 100, 50), 85);
    EXPECT_EQ(picker.FieldY(), 55);
    EXPECT_EQ(picker.FieldX(), 192);
}

TEST_F(PickerFixture, QuantisedModesSnapTheCurrentColour) {
    Mode(WebSafeMode);
    // Web-safe mode snaps 100 to the nearest level, 102.
    picker.SetColorRGB(100, 0, 0);
    EXPECT_EQ(SplitRGB(picker.CurrentColor()).r, 102);

    // Changing the mode keeps the marker where it is and reads the new field there.
    picker.SetColorRGB(200, 100, 50);
    const int x = picker.FieldX();
    const int y = picker.FieldY();
    Mode(Colors256Mode);
    EXPECT_EQ(picker.FieldX(), x);
    EXPECT_EQ(picker.FieldY(), y);
    // After the mode switch the current colour is read again from the new field under the unmoved
    // marker.
    EXPECT_EQ(picker.CurrentColor(), PixelAt(&picker.FieldBitmap(), x, y));
}

TEST_F(PickerFixture, FieldForBaseRedMatchesTheWorkedPixel) {
    Mode(FullColorMode);
    // With base red, row 255 is black, column 0 runs from white at the top to black at the bottom,
    // and (255, 0) is the base itself.
    picker.RenderField(MakeColor(255, 0, 0), false);
    const Bitmap24& field = picker.FieldBitmap();
    EXPECT_EQ(PixelAt(&field, 128, 64), MakeColor(191, 96, 96));
    EXPECT_EQ(PixelAt(&field, 255, 0), MakeColor(255, 0, 0));
    for (int i = 0; i < FieldSize; ++i) {
        EXPECT_EQ(PixelAt(&field, i, 255), 0u) << "row 255 is black at column " << i;
        // (i * 255) / 255 is just i, so column 0 at row i is the grey 255 - i.
        const int grey = 255 - (i * 255) / 255;
        EXPECT_EQ(PixelAt(&field, 0, i), MakeColor(grey, grey, grey)) << "column 0, row " << i;
    }
    Mode(WebSafeMode);
    picker.RenderField(MakeColor(255, 0, 0), false);
    // The same spot redrawn in web-safe mode snaps 191, 96, 96 to the levels 204, 102, 102.
    EXPECT_EQ(PixelAt(&picker.FieldBitmap(), 128, 64), MakeColor(204, 102, 102));
}

TEST_F(PickerFixture, EveryDrawnPixelUsesTheModesLevels) {
    struct Row {
        int mode;
        std::set<int> redGreen;
        std::set<int> blue;
    };
    // Web-safe mode uses six steps of 51 on every channel. The 256-colour mode uses eight levels
    // for red and green and four for blue.
    const Row rows[] = {
        {WebSafeMode, {0, 51, 102, 153, 204, 255}, {0, 51, 102, 153, 204, 255}},
        {Colors256Mode, {0, 36, 73, 109, 146, 182, 219, 255}, {0, 85, 170, 255}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        Mode(row.mode);
        picker.SetColorRGB(90, 200, 30);
        // Both the field and the hue strip are checked, so each drawn image is quantised.
        for (const Bitmap24* bitmap : {&picker.FieldBitmap(), &picker.StripBitmap()}) {
            for (int y = 0; y < bitmap->Height(); ++y) {
                for (int x = 0; x < bitmap->Width(); ++x) {
                    const RGB c = SplitRGB(PixelAt(bitmap, x, y));
                    ASSERT_TRUE(row.redGreen.contains(c.r) && row.redGreen.contains(c.g) &&
                                row.blue.contains(c.b))
                        << x << "," << y;
                }
            }
        }
    }
    // Each 0..255 input maps to a level: in web-safe mode 25 still maps to 0 while 26 maps up to
    // 51.
    const QuantTables webSafe = BuildQuantTables(WebSafeMode);
    EXPECT_EQ(webSafe.red[25], 0);
    EXPECT_EQ(webSafe.red[26], 51);
}

TEST_F(PickerFixture, StripRunsRoundTheColourCircle) {
    Mode(FullColorMode);
    struct Row {
        int y;
        TColor color;
    };
    // The strip steps 42 rows from one primary or secondary colour to the next: red, magenta,
    // blue, cyan, green and yellow, then red again at row 252.
    const Row rows[] = {{0, MakeColor(255, 0, 0)},   {42, MakeColor(255, 0, 255)},
                        {84, MakeColor(0, 0, 255)},  {126, MakeColor(0, 255, 255)},
                        {168, MakeColor(0, 255, 0)}, {210, MakeColor(255, 255, 0)},
                        {252, MakeColor(255, 0, 0)}};
    for (const Row& row : rows) {
        for (int x = 0; x < StripWidth; ++x) {
            EXPECT_EQ(PixelAt(&picker.StripBitmap(), x, row.y), row.color) << "row " << row.y;
        }
    }
}

TEST_F(PickerFixture, MarkerRingIsBlackOnTheUpperHalfAndWhiteBelow) {
    Mode(FullColorMode);
    picker.SetColorRGB(255, 0, 0);
    // The pen depends on the marker row: row 127 gets a black ring and row 128 a white one.
    for (const auto& [y, pen] : {std::pair{127, TColor{0}}, std::pair{128, TColor{0xFFFFFF}}}) {
        picker.MoveMarker(100, y);
        const std::vector<Point>& ring = picker.MarkerPixels();
        const auto onRing = [&](int px, int py) {
            return std::any_of(ring.begin(), ring.end(),
                               [&](const Point& p) { return p.x == px && p.y == py; });
        };
        EXPECT_EQ(picker.MarkerPen(), pen);
        // The ring has 24 pixels, with points up to four pixels from the marker, around an open
        // centre.
        EXPECT_EQ(ring.size(), 24u);
        EXPECT_TRUE(onRing(100, y - 4) && onRing(104, y) && onRing(102, y + 4) &&
                    onRing(97, y - 3));
        // The centre stays open so the picked pixel is visible.
        EXPECT_FALSE(onRing(100, y) || onRing(101, y) || onRing(100, y - 3));
        // Moving the marker also reads the current colour from the field pixel under it.
        EXPECT_EQ(picker.CurrentColor(), PixelAt(&picker.FieldBitmap(), 100, y));
    }
}

// Device pixels of the slider and the ring, read off the rule by hand: at 2 a
// line is two device pixels wide and steps one device pixel at a time (a 1x
// drawing doubled would step two); at 1.5 it is one wide.
TEST_F(PickerFixture, OnAScaledScreenTheSliderAndTheRingAreDrawnInDevicePixels) {
    struct Probe {
        int x;
        int y;
        bool inked; // the outline's black (slider) or the ring's pen (field)
    };
    struct Row {
        double ratio;
        int sliderWidth;
        std::vector<Probe> slider; // base row 84: the tip on logical row 89
        std::vector<Probe> ring;   // marker at (100, 100)
    };
    // Expected values: the 12-pixel logical slider becomes 24 and 18 device pixels wide. The tip
    // row 89 maps to 178 and 133. The marker at (100, 100) puts the ring's open centre at 200 and
    // 150.
    const std::vector<Row> rows = {
        {2.0,
         24,
         {{0, 178, true}, {1, 179, true}, {14, 178, false}, {20, 178, true}, {21, 178, true}},
         {{196, 192, true},
          {205, 193, true},
          {206, 193, true},
          {206, 192, false},
          {200, 200, false},
          {201, 201, false}}},
        {1.5,
         18,
         {{0, 133, true}, {10, 133, false}, {14, 133, false}, {15, 133, true}},
         {{147, 144, true},
          {153, 144, true},
          {154, 145, true},
          {154, 144, false},
          {150, 150, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ratio);
        Mode(FullColorMode);
        picker.SetColorRGB(0, 0, 255);
        // Pure blue puts the base on strip row 84, which the slider probes assume.
        ASSERT_EQ(picker.BaseRow(), 84);
        picker.SetPixelRatio(row.ratio);
        const Bitmap24& slider = picker.SliderImage();
        EXPECT_EQ(slider.Width(), row.sliderWidth);
        for (const Probe& p : row.slider) {
            EXPECT_EQ(PixelAt(&slider, p.x, p.y), p.inked ? 0u : picker.BaseColor())
                << p.x << "," << p.y;
        }
        // The last device column on the scaled base row lies outside the pointer and shows the
        // button face.
        EXPECT_EQ(PixelAt(&slider, row.sliderWidth - 1, static_cast<int>(84 * row.ratio)),
                  ResolveColor(clBtnFace));
        picker.MoveMarker(100, 100);
        const std::vector<Point>& ring = picker.MarkerPixels();
        for (const Probe& p : row.ring) {
            EXPECT_EQ(std::count(ring.begin(), ring.end(), Point{p.x, p.y}) > 0, p.inked)
                << p.x << "," << p.y;
        }
    }
}

// Positions clamp to the images: x 400 becomes 255, y -30 becomes 0, and strip row 999 becomes
// 252.
TEST_F(PickerFixture, FieldPositionsOutsideTheImageClampToTheEdge) {
    Mode(FullColorMode);
    picker.SetColorRGB(255, 0, 0);
    picker.MoveMarker(400, -30);
    EXPECT_EQ(picker.FieldX(), 255);
    EXPECT_EQ(picker.FieldY(), 0);
    picker.SelectStripRow(999, false);
    EXPECT_EQ(picker.BaseRow(), 252);
}

TEST_F(PickerFixture, SliderPointsAtTheBaseRow) {
    Mode(FullColorMode);
    picker.SetColorRGB(0, 0, 255);
    const Bitmap24& slider = picker.SliderImage();
    const int row = picker.BaseRow();
    // Five rows below the base row the pointer tip is black at column 0 and filled with the base
    // colour at column 7. Column 11 at that row, and column 5 three rows above the base row, lie
    // outside it.
    EXPECT_EQ(PixelAt(&slider, 0, row + 5), 0u) << "tip outlined in black";
    EXPECT_EQ(PixelAt(&slider, 7, row + 5), picker.BaseColor()) << "filled with the base colour";
    EXPECT_EQ(PixelAt(&slider, 11, row + 5), ResolveColor(clBtnFace));
    // Both pixels outside the pointer must show the resolved button face, not the raw clBtnFace
    // value.
    EXPECT_EQ(PixelAt(&slider, 5, row - 3), ResolveColor(clBtnFace));
}

TEST_F(PickerFixture, TheNewestRequestReplacesARunningRenderAndIsDrawnAsAFreshOneWould) {
    // Strip moves arriving between the rows of running renders, as a fast drag
    // delivers them; the last one is where the drag stopped.
    const int moves[] = {84, 120, 30, 200};
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "dragging" : "released");
        Mode(FullColorMode);
        picker.SetColorRGB(255, 0, 0);
        std::size_t next = 0;
        int rows = 0;
        // On every 60th rendered row the hook sends the next strip move, so each move lands in the
        // middle of a render; 200 is the last.
        listener.onRow = [&] {
            if (++rows % 60 == 0 && next < std::size(moves)) {
                picker.SelectStripRow(moves[next++], follow);
            }
        };
        listener.fieldImages = 0;
        picker.SelectStripRow(42, follow);
        listener.onRow = nullptr;
        ASSERT_EQ(next, std::size(moves));
        EXPECT_FALSE(picker.RenderBusy());
        // Only one FieldImageChanged fires for the whole chain, so an interrupted render never
        // publishes its partly drawn field.
        EXPECT_EQ(listener.fieldImages, 1) << "no stale field reached the screen";

        // A fresh picker taken straight to the final marker and strip row 200 must match the base
        // colour, every field byte and the current colour. This shows the interrupted renders left
        // nothing behind.
        RecordingListener freshListener;
        ColorPicker fresh{freshListener};
        fresh.ApplyMode();
        fresh.MoveMarker(picker.FieldX(), picker.FieldY());
        fresh.SelectStripRow(200, false);
        EXPECT_EQ(picker.BaseColor(), fresh.BaseColor());
        EXPECT_TRUE(
            std::equal(picker.FieldBitmap().Bytes(),
                       picker.FieldBitmap().Bytes() + FieldSize * picker.FieldBitmap().Stride(),
                       fresh.FieldBitmap().Bytes()));
        EXPECT_EQ(picker.CurrentColor(), fresh.CurrentColor());
    }
}

TEST_F(PickerFixture, RequestsDuringARenderAreDrawnWholeOnceItEnds) {
    struct Row {
        const char* name;
        std::function<void(ColorPicker&)> request;
        TColor current;
        std::set<int> levels;
    };
    // Each request is made at the 50th row of a render of base red.
    const Row rows[] = {
        {"a mode switch",
         [](ColorPicker& p) {
             p.SetPickerMode(WebSafeMode);
             p.ApplyMode();
         },
         MakeColor(255, 0, 0),
         {0, 51, 102, 153, 204, 255}},
        {"a typed colour",
         [](ColorPicker& p) { p.SetColorRGB(18, 52, 86); },
         MakeColor(18, 52, 86),
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mode(FullColorMode);
        picker.SetColorRGB(255, 0, 0);
        int rendered = 0;
        listener.onRow = [&] {
            if (++rendered == 50) {
                row.request(picker);
            }
        };
        // After the render returns, the later request has been drawn in full: the current colour
        // equals the pixel under the marker, and after the mode switch every pixel uses web-safe
        // levels.
        picker.RenderField(MakeColor(255, 0, 0), false);
        listener.onRow = nullptr;
        EXPECT_EQ(picker.CurrentColor(), row.current);
        EXPECT_EQ(picker.CurrentColor(),
                  PixelAt(&picker.FieldBitmap(), picker.FieldX(), picker.FieldY()));
        // An empty level set skips the pixel scan for the row that does not change mode.
        for (int y = 0; y < FieldSize && !row.levels.empty(); ++y) {
            for (int x = 0; x < FieldSize; ++x) {
                const RGB c = SplitRGB(PixelAt(&picker.FieldBitmap(), x, y));
                ASSERT_TRUE(row.levels.contains(c.r) && row.levels.contains(c.g) &&
                            row.levels.contains(c.b))
                    << "row " << y << " kept the old mode";
            }
        }
    }
}

TEST_F(PickerFixture, AnErrorInsideARenderDoesNotBlockLaterRenders) {
    Mode(FullColorMode);
    // The hook throws on the first row. The exception leaves SetColorRGB, yet RenderBusy must be
    // false afterwards so the next SetColorRGB renders normally.
    listener.onRow = [] { throw std::runtime_error("row hook failed"); };
    EXPECT_THROW(picker.SetColorRGB(0, 0, 255), std::runtime_error);
    EXPECT_FALSE(picker.RenderBusy());
    listener.onRow = nullptr;
    picker.SetColorRGB(0, 255, 0);
    EXPECT_EQ(picker.CurrentColor(), MakeColor(0, 255, 0));
}

// PixelAt returns clBtnFace itself, unresolved, for any point outside the bitmap and for a null
// bitmap.
TEST(PixelAt, OutsideOrMissingBitmapGivesTheButtonFace) {
    Bitmap24 bitmap(4, 3);
    bitmap.SetPixel(3, 2, MakeColor(1, 2, 3));
    EXPECT_EQ(PixelAt(&bitmap, 3, 2), MakeColor(1, 2, 3));
    // The points lie one step past each edge: x = -1, y = -1, x equal to the width 4, and y equal
    // to the height 3.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
        EXPECT_EQ(PixelAt(&bitmap, x, y), clBtnFace);
    }
    EXPECT_EQ(PixelAt(nullptr, 0, 0), clBtnFace);
}

// Setting entry 15 changes what clBtnFace resolves to. An unset entry such as 200 reads as black,
// and clNone reads as white.
TEST(SplitRGB, ResolvesSystemColoursAndReadsClNoneAsWhite) {
    ResetSystemColors();
    SetSystemColor(15, MakeColor(10, 20, 30));
    EXPECT_EQ(SplitRGB(clBtnFace), (RGB{10, 20, 30}));
    EXPECT_EQ(SplitRGB(clNone), (RGB{255, 255, 255}));
    EXPECT_EQ(SplitRGB(SystemColorFlag | 200), (RGB{0, 0, 0}));
    // The system colour table is shared, so it is reset again to keep this test's entry out of
    // later tests.
    ResetSystemColors();
}

} // namespace
} // namespace kolvi
