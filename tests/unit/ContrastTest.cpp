// SPDX-License-Identifier: MIT
#include "core/color/Contrast.h"

#include <gtest/gtest.h>

namespace kolvi {
namespace {

// The ratio does not depend on argument order. It is 21 for black against white and 1 for two
// equal colours.
TEST(Contrast, RatiosAndVerdictsAsWcagDefinesThem) {
    EXPECT_DOUBLE_EQ(ContrastRatio(MakeColor(0, 0, 0), MakeColor(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(MakeColor(255, 255, 255), MakeColor(0, 0, 0)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(MakeColor(12, 34, 56), MakeColor(12, 34, 56)), 1.0);
    struct Row {
        const char* name;
        TColor text;
        TColor back;
        ContrastVerdicts verdicts;
    };
    // Each verdict holds the ratio as shown, then four pass flags. The shown ratio is cut to one
    // decimal, not rounded, so 4.478 reads 4.4 and a flag needing 4.5 fails, while #767676 reaches
    // 4.5 and passes it.
    const Row rows[] = {
        {"black on white",
         MakeColor(0, 0, 0),
         MakeColor(255, 255, 255),
         {21.0, true, true, true, true}},
        // #777777 on white is 4.478:1: shown as 4.4, never rounded up to a pass.
        {"grey just below AA",
         MakeColor(0x77, 0x77, 0x77),
         MakeColor(255, 255, 255),
         {4.4, false, false, true, false}},
        {"#767676 on white passes AA",
         MakeColor(0x76, 0x76, 0x76),
         MakeColor(255, 255, 255),
         {4.5, true, false, true, true}},
        {"the same colour",
         MakeColor(255, 0, 0),
         MakeColor(255, 0, 0),
         {1.0, false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // EXPECT_EQ compares whole ContrastVerdicts values, so the ratio and all four flags must
        // match.
        EXPECT_EQ(JudgeContrast(row.text, row.back), row.verdicts);
    }
}

} // namespace
} // namespace kolvi
