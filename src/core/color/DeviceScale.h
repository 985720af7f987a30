// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/Bitmap24.h"
#include "core/color/BitmapCanvas.h"

#include <span>
#include <vector>

namespace kolvi {

// The picker's drawings are designed in logical pixels; a screen with a scale
// factor has more device pixels to each. Logical pixel v covers the device
// pixels from Edge(v) up to Edge(v + 1): at 1.5 alternately one and two, at 2
// always two. A line one logical pixel wide is Thickness() device pixels wide
// wherever it lies, so every edge stays one device pixel sharp. At ratio 1
// every mapping is the identity.
class DeviceScale {
  public:
    explicit DeviceScale(double ratio = 1.0);

    double Ratio() const { return ratio_; }
    int Edge(int logical) const;
    // Device pixels that cover `logical` pixels from 0.
    int Size(int logical) const;
    int Thickness() const { return thickness_; }
    // The first device pixel of a line drawn on logical pixel v, centred in
    // v's device pixels.
    int LineStart(int logical) const;
    // The logical pixel that device pixel d belongs to.
    int Logical(int device) const;

  private:
    double ratio_;
    int thickness_;
};

// A polyline through logical corners, in device pixels: the corners' lines
// drawn one device pixel at a time, each pixel widened to a square of
// Thickness(). At ratio 1 exactly PolylinePixels of the corners.
std::vector<Point> ScaledPolylinePixels(std::span<const Point> corners, const DeviceScale& scale);
void DrawScaledPolyline(Bitmap24& bitmap, std::span<const Point> corners, const DeviceScale& scale,
                        TColor rgb);
// A convex polygon through logical corners, filled in device pixels.
void FillScaledConvexPolygon(Bitmap24& bitmap, std::span<const Point> corners,
                             const DeviceScale& scale, TColor rgb);
// `logical` shown in device pixels: every logical pixel repeated over the
// device pixels it covers (`device` is resized to Size of each side).
void ExpandToDevice(const Bitmap24& logical, const DeviceScale& scale, Bitmap24& device);

} // namespace kolvi
