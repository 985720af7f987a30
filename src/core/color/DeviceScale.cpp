// SPDX-License-Identifier: MIT
#include "core/color/DeviceScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kolvi {

namespace {

// Ratios such as 1.25 are exact in binary; the slack keeps others (1.1 * 10)
// from landing one device pixel short.
constexpr double Slack = 1e-9;

} // namespace

// Zero, negative, NaN or infinite ratios fall back to 1. Thickness is the whole part of the ratio
// but at least 1: 1.5 gives 1, 2 and 2.5 give 2.
DeviceScale::DeviceScale(double ratio)
    : ratio_(ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0),
      thickness_(std::max(1, static_cast<int>(std::floor(ratio_ + Slack)))) {}

// At 1.5: Edge(1) = 1, Edge(2) = 3, Edge(3) = 4, so logical pixels take one and two device pixels
// in turn.
int DeviceScale::Edge(int logical) const {
    return static_cast<int>(std::floor(logical * ratio_ + Slack));
}

// Rounds up so that a partly covered device pixel counts: Size(3) at 1.5 is ceil(4.5) = 5.
int DeviceScale::Size(int logical) const {
    return static_cast<int>(std::ceil(logical * ratio_ - Slack));
}

// Centres the Thickness() line in v's span, with any odd leftover going below. At 2.5, v = 1 spans
// device pixels 2 to 4 (span 3), and thickness 2 starts at 2 + (3 - 2) / 2 = 2.
int DeviceScale::LineStart(int logical) const {
    const int first = Edge(logical);
    const int span = Edge(logical + 1) - first;
    return first + std::max(0, span - thickness_) / 2;
}

// The division only estimates; both loops then correct it against Edge, which carries the slack,
// so the result always satisfies Edge(l) <= device < Edge(l + 1).
int DeviceScale::Logical(int device) const {
    int logical = static_cast<int>(std::floor(device / ratio_));
    while (Edge(logical + 1) <= device) {
        ++logical;
    }
    while (Edge(logical) > device) {
        --logical;
    }
    return logical;
}

namespace {

std::vector<Point> DeviceCorners(std::span<const Point> corners, const DeviceScale& scale) {
    std::vector<Point> device;
    device.reserve(corners.size());
    for (const Point& corner : corners) {
        device.push_back({scale.LineStart(corner.x), scale.LineStart(corner.y)});
    }
    return device;
}

} // namespace

// Each line pixel grows into a square to its right and below. Neighbouring squares overlap, so for
// thickness above 1 the list can hold a pixel more than once.
std::vector<Point> ScaledPolylinePixels(std::span<const Point> corners, const DeviceScale& scale) {
    const std::vector<Point> line = PolylinePixels(DeviceCorners(corners, scale));
    const int thickness = scale.Thickness();
    if (thickness == 1) {
        return line;
    }
    std::vector<Point> pixels;
    pixels.reserve(line.size() * static_cast<std::size_t>(thickness * thickness));
    for (const Point& p : line) {
        for (int dy = 0; dy < thickness; ++dy) {
            for (int dx = 0; dx < thickness; ++dx) {
                pixels.push_back({p.x + dx, p.y + dy});
            }
        }
    }
    return pixels;
}

void DrawScaledPolyline(Bitmap24& bitmap, std::span<const Point> corners, const DeviceScale& scale,
                        TColor rgb) {
    for (const Point& p : ScaledPolylinePixels(corners, scale)) {
        bitmap.SetPixel(p.x, p.y, rgb);
    }
}

void FillScaledConvexPolygon(Bitmap24& bitmap, std::span<const Point> corners,
                             const DeviceScale& scale, TColor rgb) {
    FillConvexPolygon(bitmap, DeviceCorners(corners, scale), rgb);
}

// Size rounds up, so the last device column or row can map past the logical edge; the min keeps it
// on the last logical pixel.
void ExpandToDevice(const Bitmap24& logical, const DeviceScale& scale, Bitmap24& device) {
    const int width = scale.Size(logical.Width());
    const int height = scale.Size(logical.Height());
    if (device.Width() != width || device.Height() != height) {
        device = Bitmap24(width, height);
    }
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        columns[static_cast<std::size_t>(x)] = std::min(scale.Logical(x), logical.Width() - 1) * 3;
    }
    // With -1 the first row is always built, so a copy from row y - 1 only happens once that row
    // exists.
    int previous = -1;
    for (int y = 0; y < height; ++y) {
        const int source = std::min(scale.Logical(y), logical.Height() - 1);
        std::uint8_t* out = device.Row(y);
        if (source == previous) {
            // Device rows that share a source row are copied whole from the row above instead of
            // being built again pixel by pixel.
            std::memcpy(out, device.Row(y - 1), static_cast<std::size_t>(width) * 3);
            continue;
        }
        const std::uint8_t* in = logical.Row(source);
        for (int x = 0; x < width; ++x) {
            std::memcpy(out + static_cast<std::ptrdiff_t>(x) * 3,
                        in + columns[static_cast<std::size_t>(x)], 3);
        }
        previous = source;
    }
}

} // namespace kolvi
