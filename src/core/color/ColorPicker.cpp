// SPDX-License-Identifier: MIT
#include "core/color/ColorPicker.h"

#include "core/color/BitmapCanvas.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kolvi {

namespace {

// The marker pen colours, chosen by DrawMarker according to which half of the field the marker is
// in.
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;

// Clears the busy flag however the render ends, so that an error inside one
// render never blocks the later ones.
class RenderScope {
  public:
    // Sets the flag on entry; the destructor clears it on every exit from the scope, early return
    // included.
    explicit RenderScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~RenderScope() { busy_ = false; }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

  private:
    // A reference to the picker's flag, so the scope must end before the picker does.
    bool& busy_;
};

} // namespace

// The renderer keeps its own copy of the tables, so every later table change must be passed to it
// again with SetTables.
ColorPicker::ColorPicker(PickerListener& listener)
    : listener_(listener), tables_(kolvi::BuildQuantTables(FullColorMode)) {
    renderer_.SetTables(tables_);
}

// SplitRGB resolves system colours, so a system colour is placed by its current RGB value.
void ColorPicker::SetColor(TColor color) {
    const RGB rgb = SplitRGB(color);
    SetColorRGB(rgb.r, rgb.g, rgb.b);
}

// Inverts the field's shading: the largest channel sets fieldY_, the smallest sets fieldX_, and
// the pure hue left over sets the strip row. Black has no hue, so it goes to row 0 with the marker
// at the bottom-left corner.
void ColorPicker::SetColorRGB(int r, int g, int b) {
    r = Clamp255(r);
    g = Clamp255(g);
    b = Clamp255(b);
    if (r == 0 && g == 0 && b == 0) {
        baseRow_ = 0;
        fieldX_ = 0;
        fieldY_ = 255;
        SelectBaseRow(false);
        return;
    }

    enum Channel { Red, Green, Blue };
    const std::array<int, 3> value = {r, g, b};
    Channel maxChannel;
    Channel midChannel;
    Channel minChannel;
    // Ties go to the earlier channel for the maximum; the strict > for the middle sends an equal
    // pair to the later channel. For g == b, Blue becomes the middle and Green the minimum.
    if (r >= g && r >= b) {
        maxChannel = Red;
        midChannel = g > b ? Green : Blue;
        minChannel = g > b ? Blue : Green;
    } else if (g >= b) {
        maxChannel = Green;
        midChannel = r > b ? Red : Blue;
        minChannel = r > b ? Blue : Red;
    } else {
        maxChannel = Blue;
        midChannel = r > g ? Red : Green;
        minChannel = r > g ? Green : Red;
    }

    const int minValue = value[minChannel];
    const int d = FieldPosition(value[maxChannel], value[midChannel], minValue);
    std::array<int, 3> hue{};
    hue[maxChannel] = 255;
    hue[minChannel] = 0;
    hue[midChannel] = d;

    // The strip has six segments of 42 rows, one for each (max, min) pair. `a` rises with d and
    // `b2` falls with it. For orange (255, 128, 0): d = 128, b2 = 127 * 42 / 255 = 20, and red max
    // with blue min takes the last branch, so row 230.
    const int a = d == minValue ? 0 : d * 42 / 255;
    const int b2 = (255 - d) * 42 / 255;
    if (maxChannel == Red && minChannel == Green) {
        baseRow_ = a;
    } else if (maxChannel == Blue && minChannel == Green) {
        baseRow_ = 42 + b2;
    } else if (maxChannel == Blue && minChannel == Red) {
        baseRow_ = 84 + a;
    } else if (maxChannel == Green && minChannel == Red) {
        baseRow_ = 126 + b2;
    } else if (maxChannel == Green && minChannel == Blue) {
        baseRow_ = 168 + a;
    } else {
        baseRow_ = 210 + b2;
    }

    // The field is rendered from the exact hue and not from the strip pixel, so the field can show
    // the requested colour even where the strip row's pixel differs from it.
    SelectBaseHue(hue[Red], hue[Green], hue[Blue]);
}

// Inverts the renderer's shading, channel = e - y * e / 255 with e = 255 - x * (255 - base) / 255.
// It sets fieldY_ from the maximum and fieldX_ from the minimum, then returns the hue level of the
// middle channel. A zero maximum means black, and returning early keeps 255 - fieldY_ nonzero
// below.
int ColorPicker::FieldPosition(int maxValue, int midValue, int minValue) {
    fieldY_ = Clamp255(255 - maxValue);
    if (fieldY_ == 255) {
        fieldX_ = 255;
        return 0;
    }
    fieldX_ = 255 - (minValue * 255) / (255 - fieldY_);
    // fieldX_ is 0 only when the minimum equals the maximum, which forces the middle to equal them
    // too, so this return comes before any division by fieldX_.
    if (midValue == minValue) {
        return 0;
    }
    return Clamp255(((midValue * 255) / (255 - fieldY_) + fieldX_ - 255) * 255 / fieldX_);
}

void ColorPicker::SelectStripRow(int row, bool follow) {
    baseRow_ = row;
    SelectBaseRow(follow);
}

// Not clamped here: PlaceMarker clamps before reading the pixel.
void ColorPicker::MoveMarker(int x, int y) {
    fieldX_ = x;
    fieldY_ = y;
    PlaceMarker();
}

// Rebuilt from pickerMode_, then copied into the renderer so that both use the same quantisation.
void ColorPicker::BuildQuantTables() {
    tables_ = kolvi::BuildQuantTables(pickerMode_);
    renderer_.SetTables(tables_);
}

void ColorPicker::RenderBaseStrip() {
    kolvi::RenderBaseStrip(strip_, tables_);
    listener_.StripImageChanged();
}

// May be re-entered from FieldRowRendered while a render is running. Only the outermost call
// loops.
void ColorPicker::RenderField(TColor base, bool follow) {
    if (renderBusy_) {
        // Input handled between the rows of a running render: the newest such
        // request replaces it. The running render stops after its row and the
        // newest is drawn whole, so the field always ends up drawn for the
        // latest colour and mode, and no stale render is finished first.
        pending_ = RenderRequest{base, follow};
        return;
    }
    std::optional<RenderRequest> next = RenderRequest{base, follow};
    while (next) {
        const RenderRequest request = *next;
        // Cleared before each render, so only requests arriving during this render count as newer.
        pending_.reset();
        const bool finished = RenderWholeField(request.base);
        if (pending_) {
            next = pending_;
        } else if (finished && request.follow && baseColor_ != request.base) {
            next = RenderRequest{baseColor_, true};
        } else {
            next.reset();
        }
    }
}

// The base is quantised through the tables before Begin, so the field's top-right corner is the
// quantised base. An early stop leaves a partial image and skips the image notice and marker
// placement.
bool ColorPicker::RenderWholeField(TColor base) {
    const RGB rgb = SplitRGB(base);
    renderer_.Begin(tables_.red[static_cast<std::size_t>(Clamp255(rgb.r))],
                    tables_.green[static_cast<std::size_t>(Clamp255(rgb.g))],
                    tables_.blue[static_cast<std::size_t>(Clamp255(rgb.b))]);
    {
        // The scope closes before the notices below, so renders requested from those callbacks run
        // at once and are not queued.
        RenderScope scope(renderBusy_);
        for (int y = 0; y < FieldSize; ++y) {
            renderer_.RenderRow(y, field_.Row(y));
            listener_.FieldRowRendered(y + 1);
            if (pending_) {
                return false;
            }
        }
    }
    listener_.FieldImageChanged();
    PlaceMarker();
    return true;
}

// The current colour is read from the field after clamping, so it includes quantisation and always
// matches a visible pixel.
void ColorPicker::PlaceMarker() {
    fieldX_ = std::clamp(fieldX_, 0, FieldSize - 1);
    fieldY_ = std::clamp(fieldY_, 0, FieldSize - 1);
    DrawMarker();
    SetCurrentColor(PixelAt(&field_, fieldX_, fieldY_));
}

// An octagon of radius 4 around the marker; the ninth corner repeats the first to close the ring.
// The upper half of the field is lighter, so black is drawn there and white below.
void ColorPicker::DrawMarker() {
    const int x = fieldX_;
    const int y = fieldY_;
    const std::array<Point, 9> ring = {{{x - 2, y - 4},
                                        {x + 2, y - 4},
                                        {x + 4, y - 2},
                                        {x + 4, y + 2},
                                        {x + 2, y + 4},
                                        {x - 2, y + 4},
                                        {x - 4, y + 2},
                                        {x - 4, y - 2},
                                        {x - 2, y - 4}}};
    markerPixels_ = ScaledPolylinePixels(ring, scale_);
    markerPen_ = fieldY_ < FieldSize / 2 ? Black : White;
    listener_.MarkerPlaced();
}

// The strip pixel becomes the base, so the field uses the strip's quantised colour.
void ColorPicker::SelectBaseRow(bool follow) {
    baseRow_ = std::clamp(baseRow_, 0, StripHeight - 1);
    SetBaseColor(PixelAt(&strip_, 0, baseRow_));
    RenderField(baseColor_, follow);
    DrawSlider();
}

void ColorPicker::SelectBaseHue(int r, int g, int b) {
    baseRow_ = std::clamp(baseRow_, 0, StripHeight - 1);
    SetBaseColor(PixelAt(&strip_, 0, baseRow_));
    RenderField(MakeColor(r, g, b), false);
    DrawSlider();
}

// A triangle whose tip is at row + 5 and whose back edge spans rows row to row + 10 at x = 10. It
// is filled with the resolved base colour, then outlined in black in device pixels.
void ColorPicker::DrawSlider() {
    baseRow_ = std::clamp(baseRow_, 0, StripHeight - 1);
    slider_.Fill(ResolveColor(clBtnFace));
    const std::array<Point, 3> pointer = {{{0, baseRow_ + 5}, {10, baseRow_}, {10, baseRow_ + 10}}};
    FillScaledConvexPolygon(slider_, pointer, scale_, ResolveColor(baseColor_));
    const std::array<Point, 4> outline = {{pointer[0], pointer[1], pointer[2], pointer[0]}};
    DrawScaledPolyline(slider_, outline, scale_, Black);
    listener_.SliderImageChanged();
}

// Only the device-pixel drawings are rebuilt; the field and strip bitmaps stay at logical size.
void ColorPicker::SetPixelRatio(double ratio) {
    scale_ = DeviceScale(ratio);
    slider_ = Bitmap24(scale_.Size(SliderWidth), scale_.Size(SliderHeight));
    DrawMarker();
    DrawSlider();
}

// The order matters: the strip is drawn through the new tables, and SelectBaseRow reads its base
// from the strip.
void ColorPicker::ApplyMode() {
    BuildQuantTables();
    RenderBaseStrip();
    SelectBaseRow(false);
}

void ColorPicker::SetCurrentColor(TColor color) {
    currentColor_ = color;
    listener_.CurrentColorSet(color);
}

void ColorPicker::SetBaseColor(TColor color) {
    baseColor_ = color;
    listener_.BaseColorSet(color);
}

} // namespace kolvi
