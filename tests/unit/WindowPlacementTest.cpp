// SPDX-License-Identifier: MIT
#include "core/shell/WindowPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kolvi {
namespace {

// Rows expect a reachable position to stay, and any other position to be clamped into the nearest
// screen. For example, x = 3300 lies past the right monitor's edge at 1280 + 1920 = 3200, so x
// becomes 3200 - 417 = 2783.
TEST(WindowPlacement, AReachablePositionStaysAndAnUnreachableOneComesToTheNearestScreen) {
    // Two monitors side by side; the left one has a 24-pixel panel at its top.
    const std::vector<Screen> screens = {
        {{0, 0, 1280, 1024}, {0, 24, 1280, 1000}},
        {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}},
    };
    constexpr int w = 417;
    constexpr int h = 330;
    // far is INT_MAX, and the last row uses INT_MIN, where adding w or h to the position would
    // overflow int; both still expect clamped results, such as 1080 - 330 = 750 for y.
    constexpr int far = std::numeric_limits<int>::max();
    struct Row {
        const char* name;
        WindowPosition stored;
        WindowPosition expected;
    };
    // A 40-pixel strip (3160 to 3200) keeps its place while a 30-pixel one (3170) is moved. y = 0
    // stays even though it lies on the panel, yet y = -10 goes down to the work area's top at 24.
    const Row rows[] = {
        {"designed position", {189, 113}, {189, 113}},
        {"top edge on the panel's screen line", {10, 0}, {10, 0}},
        {"mostly off the right monitor, a grip left", {3160, 500}, {3160, 500}},
        {"across both monitors", {1100, 300}, {1100, 300}},
        {"off the right edge of both", {3300, 500}, {3200 - w, 500}},
        {"above the top: the title bar is out of reach", {300, -10}, {300, 24}},
        {"too low for the title bar", {300, 1070}, {300, 1024 - h}},
        {"only a sliver of title bar", {3170, 500}, {3200 - w, 500}},
        {"a monitor that was unplugged (far left)", {-2000, 200}, {0, 200}},
        {"far out in every direction", {far, far}, {3200 - w, 1080 - h}},
        {"far out the other way", {-far - 1, -far - 1}, {0, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReachablePosition(row.stored, w, h, screens), row.expected);
    }
}

TEST(WindowPlacement, AWindowLargerThanTheScreenShowsItsTopLeftCorner) {
    const std::vector<Screen> small = {{{0, 0, 320, 240}, {0, 0, 320, 240}}};
    // The 417x330 window cannot fit in 320x240, so the expected position puts its top-left corner
    // at the screen's origin.
    EXPECT_EQ(ReachablePosition({500, 500}, 417, 330, small), (WindowPosition{0, 0}));
    EXPECT_EQ(ReachablePosition({5, 5}, 417, 330, {}), (WindowPosition{5, 5}))
        << "without screens nothing is moved";
}

TEST(WindowPlacement, APartOnAScreenIsOneSharedPixelAtLeast) {
    const std::vector<Screen> screens = {{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}},
                                         {{1280, 0, 1024, 768}, {1280, 0, 1024, 768}}};
    struct Row {
        const char* what;
        WindowPosition at;
        bool on;
    };
    const Row rows[] = {
        {"partly left of the first screen", {-3, 10}, true},
        {"its last column on the screen's first", {-40, 10}, true},
        {"just beside the screen", {-41, 10}, false},
        {"across the seam of the two screens", {1260, 500}, true},
        {"below the second screen, beside the first", {1500, 800}, false},
        {"far out", {-2000000000, -2000000000}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A 41-pixel square at x = -40 covers columns -40 to 0 and shares column 0 with the
        // screen, while at x = -41 it ends at -1 and misses.
        EXPECT_EQ(OnAScreen(row.at, 41, 41, screens), row.on);
    }
}

} // namespace
} // namespace kolvi
