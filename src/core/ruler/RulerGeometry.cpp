// SPDX-License-Identifier: MIT
#include "core/ruler/RulerGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kolvi {

namespace {

// Tick spacing in ruler pixels, and also the step SnapToFive rounds down to.
constexpr int TickEvery = 5;
// Depth across the band of the red strip marking a measured span.
constexpr int MarkBandDepth = 5;
// Extra room the size command leaves beyond the pointer, as designed.
constexpr int CursorSizeSpareWidth = 55;
constexpr int CursorSizeSpareHeight = 15;

// Fills a rectangle given in the ruler's pixels on a bitmap of device pixels,
// `scale` of them to one ruler pixel: edges fall on whole device pixels, so
// nothing is blurred. Far-out rectangles are clipped before any arithmetic
// could overflow.
void FillScaled(Bitmap24& bitmap, double scale, double left, double top, double right,
                double bottom, TColor rgb) {
    // floor, then clamp to 0..limit: e.g. scale 1.5 maps 3 to 4, a negative coordinate to 0, and
    // one past the bitmap to its size, so the loops below stay inside it.
    const auto device = [scale](double v, int limit) {
        return static_cast<int>(std::clamp(std::floor(v * scale), 0.0, static_cast<double>(limit)));
    };
    const int x0 = device(left, bitmap.Width());
    const int x1 = device(right, bitmap.Width());
    const int y0 = device(top, bitmap.Height());
    const int y1 = device(bottom, bitmap.Height());
    // Right and bottom edges are exclusive; an empty or inverted rectangle draws nothing.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            bitmap.SetPixel(x, y, rgb);
        }
    }
}

} // namespace

int SnapToFive(int position) {
    // Division truncates toward zero: 17 gives 15, but -7 gives -5.
    return position / TickEvery * TickEvery;
}

int ClampRulerExtent(int extent, int screenExtent) {
    // The upper bound is raised to RulerMinimumSize on a smaller screen, keeping std::clamp's low
    // <= high precondition.
    return std::clamp(extent, RulerMinimumSize, std::max(RulerMinimumSize, screenExtent));
}

// The six corners of an L: a band RulerBand deep along the top and left screen edges.
std::vector<Point> RulerRegion(int screenWidth, int screenHeight) {
    return {{0, 0},
            {screenWidth, 0},
            {screenWidth, RulerBand},
            {RulerBand, RulerBand},
            {RulerBand, screenHeight},
            {0, screenHeight}};
}

std::vector<ScaleTick> ScaleTicks(int extent) {
    std::vector<ScaleTick> ticks;
    // The reserve is an upper bound: extent 10 reserves 3 but makes 2 ticks (0 and 5); a negative
    // extent makes none.
    const int count = std::max(extent, 0) / TickEvery + 1;
    ticks.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < extent; p += TickEvery) {
        // Tested in order: 200 is long (12, flagged), 40 is 10, and 45 is 5.
        if (p % 100 == 0) {
            ticks.push_back({p, 12, true});
        } else if (p % 20 == 0) {
            ticks.push_back({p, 10, false});
        } else {
            ticks.push_back({p, 5, false});
        }
    }
    return ticks;
}

void DrawScale(Bitmap24& scale, bool horizontal, TColor fill, TColor line, double pixelRatio) {
    scale.Fill(fill);
    // Length in ruler pixels: 300 device pixels at ratio 1.5 give 200.
    const double along = (horizontal ? scale.Width() : scale.Height()) / pixelRatio;
    constexpr double band = RulerBand;
    // ceil so that a partial last ruler pixel still gets its tick.
    for (const ScaleTick& tick : ScaleTicks(static_cast<int>(std::ceil(along)))) {
        // Lines leave out their end point: the ticks end on the edge line.
        const double p = tick.position;
        if (horizontal) {
            // A tick runs from band - length to band - 1, stopping at the one-pixel edge line
            // drawn in the band's last row below.
            FillScaled(scale, pixelRatio, p, band - tick.length, p + 1, band - 1, line);
        } else {
            FillScaled(scale, pixelRatio, band - tick.length, p, band - 1, p + 1, line);
        }
    }
    if (horizontal) {
        FillScaled(scale, pixelRatio, 0, band - 1, along, band, line);
    } else {
        FillScaled(scale, pixelRatio, band - 1, 0, band, along, line);
    }
}

Point ScaleNumberAt(bool horizontal, int position, Extent number, int digitsHeight) {
    if (horizontal) {
        // The number's bottom (horizontal) or right edge (vertical) sits 12 pixels inside the band
        // edge, level with the tip of the longest tick.
        return {position, RulerBand - 12 - digitsHeight};
    }
    return {RulerBand - 12 - number.width, position};
}

RulerMark SingleMark(bool horizontal, int position) {
    RulerMark mark;
    mark.bandFrom = 0;
    // A single mark spans the band from 0 to the position, and its length equals the position.
    mark.bandTo = position;
    mark.lines = {position};
    mark.length = position;
    // The label starts one pixel past the line and 7 pixels into the band.
    mark.labelAt = horizontal ? Point{position + 1, 7} : Point{7, position + 1};
    return mark;
}

RulerMark SpanMark(bool horizontal, int anchor, int position, Extent label) {
    RulerMark mark;
    const int low = std::min(anchor, position);
    // Anchor and position may come in either order; both lines are kept.
    const int distance = std::max(anchor, position) - low;
    mark.bandFrom = low;
    mark.bandTo = low + distance;
    mark.lines = {anchor, position};
    mark.length = distance;
    // Centred between the lines; each halving truncates.
    const int along = low + distance / 2 - (horizontal ? label.width : label.height) / 2;
    mark.labelAt = horizontal ? Point{along, 5} : Point{5, along};
    return mark;
}

std::string MarkLabel(int from, int to, double pixelRatio) {
    // E.g. "120[px]"; to < from gives a negative number.
    std::string label = std::to_string(to - from);
    label += "[px]";
    if (pixelRatio != 1.0) {
        // On a scaled screen also the device pixels between the lines as they
        // are drawn, for whoever counts those.
        const auto device = [pixelRatio](int v) {
            // Each end is floored separately: 0 to 3 at ratio 1.5 gives 4 - 0, so the label reads
            // "3[px] 4[dp]".
            return static_cast<long long>(std::floor(v * pixelRatio));
        };
        label += ' ';
        label += std::to_string(device(to) - device(from));
        label += "[dp]";
    }
    return label;
}

std::vector<std::string> MarkLabelLines(int from, int to, double pixelRatio, int width,
                                        const std::function<int(std::string_view)>& textWidth) {
    const std::string whole = MarkLabel(from, to, pixelRatio);
    // Three tries: the whole text on one line, then one length per line, then number and unit on
    // separate lines.
    if (textWidth(whole) <= width) {
        return {whole};
    }
    std::vector<std::string> lengths;
    // "3[px] 4[dp]" splits into "3[px]" and "4[dp]"; without the device part there is one item.
    for (std::size_t start = 0; start < whole.size();) {
        const std::size_t space = whole.find(' ', start);
        const std::size_t end = space == std::string::npos ? whole.size() : space;
        lengths.push_back(whole.substr(start, end - start));
        start = end + 1;
    }
    const bool lengthsFit =
        std::all_of(lengths.begin(), lengths.end(),
                    [&](const std::string& line) { return textWidth(line) <= width; });
    if (lengthsFit) {
        return lengths;
    }
    std::vector<std::string> lines;
    for (const std::string& length : lengths) {
        // "4[dp]" becomes "4" and "[dp]"; these lines are returned without being measured again.
        const std::size_t unit = length.find('[');
        lines.push_back(length.substr(0, unit));
        if (unit != std::string::npos) {
            lines.push_back(length.substr(unit));
        }
    }
    return lines;
}

Point KeepLabelInBand(bool horizontal, Point at, Extent label, int visibleLength) {
    int& along = horizontal ? at.x : at.y;
    // The far end may reach the visible length; a label longer than that gives 0, so the clamp
    // bounds stay ordered.
    const int last = std::max(0, visibleLength - (horizontal ? label.width : label.height));
    along = std::clamp(along, 0, last);
    return at;
}

void DrawMark(Bitmap24& ruler, bool horizontal, const RulerMark& mark, double pixelRatio) {
    constexpr double band = RulerBand;
    if (horizontal) {
        // The strip covers the outer MarkBandDepth pixels of the band from bandFrom to bandTo.
        FillScaled(ruler, pixelRatio, mark.bandFrom, 0, mark.bandTo, MarkBandDepth, RulerMarkRed);
    } else {
        FillScaled(ruler, pixelRatio, 0, mark.bandFrom, MarkBandDepth, mark.bandTo, RulerMarkRed);
    }
    for (const int at : mark.lines) {
        if (horizontal) {
            // Each line is one ruler pixel wide and crosses the whole band.
            FillScaled(ruler, pixelRatio, at, 0, at + 1.0, band, RulerMarkRed);
        } else {
            FillScaled(ruler, pixelRatio, 0, at, band, at + 1.0, RulerMarkRed);
        }
    }
}

Point CursorMarkPosition(Point pointer, int screenWidth, int screenHeight) {
    // Each coordinate is shifted back by RulerBand, then held within 0 and the screen extent.
    return {std::min(std::max(0, pointer.x - RulerBand), screenWidth),
            std::min(std::max(0, pointer.y - RulerBand), screenHeight)};
}

Extent CursorSizeExtent(Point pointer, int widthStrip, int heightStrip) {
    // E.g. pointer (100, 50) with strips 20 and 10 gives (175, 75).
    return {pointer.x + widthStrip + CursorSizeSpareWidth,
            pointer.y + heightStrip + CursorSizeSpareHeight};
}

} // namespace kolvi
