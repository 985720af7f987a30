// SPDX-License-Identifier: MIT
#include "core/color/BitmapCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kolvi {

namespace {

// Bresenham's line with a single error term; dy is kept negative. The loop stops once p reaches
// to, so the end point is never pushed, and from == to pushes nothing.
void TraceLineWithoutEnd(Point from, Point to, std::vector<Point>& pixels) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    while (p.x != to.x || p.y != to.y) {
        pixels.push_back(p);
        // Both tests can pass in one iteration, which produces a diagonal step.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

} // namespace

// Fewer than two points give no pixels, and a segment between equal consecutive points adds none.
// The final point is left out, so an open polyline lacks its last pixel.
std::vector<Point> PolylinePixels(std::span<const Point> points) {
    std::vector<Point> pixels;
    for (std::size_t i = 1; i < points.size(); ++i) {
        TraceLineWithoutEnd(points[i - 1], points[i], pixels);
    }
    return pixels;
}

void DrawPolyline(Bitmap24& bitmap, std::span<const Point> points, TColor rgb) {
    for (const Point& p : PolylinePixels(points)) {
        bitmap.SetPixel(p.x, p.y, rgb);
    }
}

void FillConvexPolygon(Bitmap24& bitmap, std::span<const Point> corners, TColor rgb) {
    // Fewer than three corners draw nothing.
    if (corners.size() < 3) {
        return;
    }
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Rows are clamped to the bitmap; columns outside it are dropped by SetPixel.
    top = std::max(top, 0);
    bottom = std::min(bottom, bitmap.Height() - 1);
    for (int y = top; y <= bottom; ++y) {
        // Crossings of this row with the edges, in exact fractions, widened to whole pixels.
        double left = std::numeric_limits<double>::max();
        double right = std::numeric_limits<double>::lowest();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i];
            const Point b = corners[(i + 1) % corners.size()];
            // Skips edges that lie wholly above or below the row; an edge whose end sits on the
            // row still counts.
            if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) {
                continue;
            }
            // A horizontal edge on this row contributes both of its ends, since it has no single
            // crossing.
            if (a.y == b.y) {
                left = std::min({left, double(a.x), double(b.x)});
                right = std::max({right, double(a.x), double(b.x)});
                continue;
            }
            // Linear interpolation along the edge; for example, a = (0, 0), b = (3, 6) and y = 2
            // give x = 1.
            const double x = a.x + double(b.x - a.x) * (y - a.y) / double(b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // The 1e-9 margin keeps crossings that land on a whole pixel, despite rounding error; for
        // example, left 0.5 and right 3.0 fill pixels 1 through 3.
        for (int x = static_cast<int>(std::ceil(left - 1e-9));
             x <= static_cast<int>(std::floor(right + 1e-9)); ++x) {
            bitmap.SetPixel(x, y, rgb);
        }
    }
}

} // namespace kolvi
