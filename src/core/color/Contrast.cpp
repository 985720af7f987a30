// SPDX-License-Identifier: MIT
#include "core/color/Contrast.h"

#include <algorithm>
#include <cmath>

namespace kolvi {

namespace {

// sRGB decoding: a linear segment up to 0.04045, then the 2.4 power curve.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor color) {
    const RGB rgb = SplitRGB(color);
    return 0.2126 * Linear(rgb.r) + 0.7152 * Linear(rgb.g) + 0.0722 * Linear(rgb.b);
}

} // namespace

// The brighter luminance always goes on top, so swapping the two colours gives the same ratio.
double ContrastRatio(TColor text, TColor background) {
    const double a = RelativeLuminance(text);
    const double b = RelativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastVerdicts JudgeContrast(TColor text, TColor background) {
    const double ratio = ContrastRatio(text, background);
    // The shown ratio is floored, so 4.49 shows as 4.4, while the verdicts compare the unfloored
    // ratio.
    return {std::floor(ratio * 10) / 10, ratio >= 4.5, ratio >= 7.0, ratio >= 3.0, ratio >= 4.5};
}

} // namespace kolvi
