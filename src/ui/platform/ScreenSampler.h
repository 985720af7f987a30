// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace kolvi {

inline constexpr int ScreenSampleSize = 9;

// The 9 x 9 pixels around the mouse pointer, the pointer's pixel at (4, 4).
// Parts beyond the screen's edge are black, so the centre is exact in corners.
struct ScreenSample {
    QImage pixels;
    bool valid = false;
};

// Reading the screen's pixels.
class ScreenSampler {
  public:
    virtual ~ScreenSampler() = default;
    // Invalid when the screen cannot be read here.
    virtual ScreenSample SampleAroundCursor() = 0;
};

} // namespace kolvi
