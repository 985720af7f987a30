// SPDX-License-Identifier: MIT
#include "core/color/DeviceScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kolvi {
namespace {

TEST(DeviceScale, EachLogicalPixelCoversWholeDevicePixelsAndLinesKeepOneWidth) {
    struct Row {
        double ratio;
        std::array<int, 6> edges; // Edge(0) .. Edge(5)
        int thickness;
    };
    // In these rows Edge(v) is v times the ratio rounded down: at 1.25 Edge(4) is 5, so logical
    // pixel 3 covers device pixels 3 and 4. Lines are one device pixel thick below ratio 2.
    for (const Row& row : {Row{1.0, {0, 1, 2, 3, 4, 5}, 1}, Row{1.25, {0, 1, 2, 3, 5, 6}, 1},
                           Row{1.5, {0, 1, 3, 4, 6, 7}, 1}, Row{2.0, {0, 2, 4, 6, 8, 10}, 2}}) {
        SCOPED_TRACE(row.ratio);
        const DeviceScale scale(row.ratio);
        for (int v = 0; v < 6; ++v) {
            EXPECT_EQ(scale.Edge(v), row.edges[static_cast<std::size_t>(v)]) << v;
        }
        EXPECT_EQ(scale.Thickness(), row.thickness);
        // Every device pixel belongs to the one logical pixel that covers it,
        // and a line drawn on a logical pixel stays inside its device pixels.
        for (int d = 0; d < scale.Size(300); ++d) {
            const int v = scale.Logical(d);
            ASSERT_TRUE(scale.Edge(v) <= d && d < scale.Edge(v + 1)) << d;
        }
        // A line of Thickness pixels starting at LineStart(v) must fit inside v's device span, so
        // it never spills into a neighbour.
        for (int v = 0; v < 300; ++v) {
            ASSERT_GE(scale.LineStart(v), scale.Edge(v));
            ASSERT_LE(scale.LineStart(v) + scale.Thickness(), scale.Edge(v + 1));
        }
    }
}

TEST(DeviceScale, AtRatioOneTheDrawingsAreTheLogicalOnes) {
    // At ratio 1 the scaled polyline is the logical one, and ExpandToDevice copies the bytes
    // unchanged.
    const std::array<Point, 4> corners = {{{0, 9}, {10, 4}, {10, 14}, {0, 9}}};
    EXPECT_EQ(ScaledPolylinePixels(corners, DeviceScale(1.0)), PolylinePixels(corners));
    Bitmap24 logical(3, 2);
    logical.SetPixel(1, 1, 0x123456);
    // The target starts at 1x1, so the checks also show that ExpandToDevice resizes it to the
    // scaled size.
    Bitmap24 device(1, 1);
    ExpandToDevice(logical, DeviceScale(1.0), device);
    ASSERT_EQ(device.Width(), 3);
    EXPECT_TRUE(
        std::equal(logical.Bytes(), logical.Bytes() + logical.Stride() * 2, device.Bytes()));
}

TEST(DeviceScale, AnExpandedImageRepeatsEachPixelOverTheDevicePixelsItCovers) {
    Bitmap24 logical(3, 2);
    for (int x = 0; x < 3; ++x) {
        // Each pixel gets a small distinct value, so every device pixel shows which logical pixel
        // it came from.
        logical.SetPixel(x, 0, static_cast<TColor>(x + 1));
        logical.SetPixel(x, 1, static_cast<TColor>(x + 0x10));
    }
    Bitmap24 device(1, 1);
    ExpandToDevice(logical, DeviceScale(1.5), device);
    ASSERT_EQ(device.Width(), 5); // 4.5 rounded up
    ASSERT_EQ(device.Height(), 3);
    // At 1.5 logical 0 covers device 0, logical 1 devices 1 and 2, logical 2 device 3 on.
    const std::array<TColor, 5> top = {1, 2, 2, 3, 3};
    // Logical row 1 covers device rows 1 and 2 (Edge gives 0, 1, 3), so the bottom pattern is
    // checked on both.
    const std::array<TColor, 5> bottom = {0x10, 0x11, 0x11, 0x12, 0x12};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(PixelAt(&device, x, 0), top[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(PixelAt(&device, x, 1), bottom[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(PixelAt(&device, x, 2), bottom[static_cast<std::size_t>(x)]) << x;
    }
}

} // namespace
} // namespace kolvi
