// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorValue.h"

namespace kolvi {

// The contrast of a text colour on a background, as WCAG 2.x defines it
// (relative luminance of the sRGB colours), from 1 to 21.
double ContrastRatio(TColor text, TColor background);

// What the text sample's tooltip tells: the ratio, cut (never rounded up) to
// one decimal ("4.5:1"), and the AA and AAA verdicts for normal and large
// text (AA 4.5 / AAA 7 for normal text, AA 3 / AAA 4.5 for large text).
struct ContrastVerdicts {
    double shownRatio;
    bool normalAA;
    bool normalAAA;
    bool largeAA;
    bool largeAAA;
    friend bool operator==(const ContrastVerdicts&, const ContrastVerdicts&) = default;
};
ContrastVerdicts JudgeContrast(TColor text, TColor background);

} // namespace kolvi
