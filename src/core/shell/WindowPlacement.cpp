// SPDX-License-Identifier: MIT
#include "core/shell/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kolvi {

namespace {

// Height in pixels of the strip along the window's top that must lie inside one screen.
constexpr int TitleBarHeight = 20;
// Least visible width of that strip, or the whole width when the window is narrower.
constexpr int GripWidth = 40;

// Uses 64-bit sums so far-out positions cannot overflow. Example: on a screen at x 0 and 1920
// wide, a 400-wide window at x 1900 overlaps 20 pixels, less than 40, so it is not reachable.
bool TitleBarReachable(WindowPosition at, int width, const ScreenRect& screen) {
    const std::int64_t left = std::max<std::int64_t>(at.x, screen.x);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{at.x} + width, std::int64_t{screen.x} + screen.width);
    return at.y >= screen.y &&
           std::int64_t{at.y} + TitleBarHeight <= std::int64_t{screen.y} + screen.height &&
           right - left >= std::min(width, GripWidth);
}

// Squared distance between the window and the screen (0 when they overlap); in
// floating point, as far-out positions would overflow any integer square.
double DistanceSquared(WindowPosition at, int width, int height, const ScreenRect& screen) {
    // Gap between two spans on one axis, 0 when they overlap.
    const auto gap = [](std::int64_t start, std::int64_t length, std::int64_t otherStart,
                        std::int64_t otherLength) {
        return std::max<std::int64_t>(
            {0, otherStart - (start + length), start - (otherStart + otherLength)});
    };
    const auto dx = static_cast<double>(gap(at.x, width, screen.x, screen.width));
    const auto dy = static_cast<double>(gap(at.y, height, screen.y, screen.height));
    return dx * dx + dy * dy;
}

// Example: on a span of 1080 from 0, a window 330 high at 1000 moves to 750. A window 1200 high
// gives last = -120, so it goes to 0, its top edge.
int ClampInto(int position, int length, int start, int span) {
    // Larger than the screen: its top-left corner shows, with the title bar.
    const std::int64_t last = std::int64_t{start} + span - length;
    return static_cast<int>(
        std::clamp<std::int64_t>(position, start, std::max<std::int64_t>(start, last)));
}

} // namespace

// Reachability is judged against each screen's full geometry. Only a window that fails on every
// screen, including when the list is empty, is moved.
WindowPosition ReachablePosition(WindowPosition stored, int width, int height,
                                 const std::vector<Screen>& screens) {
    for (const Screen& screen : screens) {
        if (TitleBarReachable(stored, width, screen.geometry)) {
            return stored;
        }
    }
    return MoveOntoNearestScreen(stored, width, height, screens);
}

// False for an empty list, and for a width or height of 0 or less.
bool OnAScreen(WindowPosition at, int width, int height, const std::vector<Screen>& screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const Screen& screen) {
        return width > 0 && height > 0 && std::int64_t{at.x} + width > screen.geometry.x &&
               at.x < std::int64_t{screen.geometry.x} + screen.geometry.width &&
               std::int64_t{at.y} + height > screen.geometry.y &&
               at.y < std::int64_t{screen.geometry.y} + screen.geometry.height;
    });
}

// Distance is measured to the screen's geometry, but the window is clamped into its available
// area. With equal distances, the first screen in the list wins.
WindowPosition MoveOntoNearestScreen(WindowPosition stored, int width, int height,
                                     const std::vector<Screen>& screens) {
    const Screen* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const Screen& screen : screens) {
        const double distance = DistanceSquared(stored, width, height, screen.geometry);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &screen;
        }
    }
    if (nearest == nullptr) {
        return stored; // no screen known: nothing to measure against
    }
    const ScreenRect& target = nearest->available;
    return {ClampInto(stored.x, width, target.x, target.width),
            ClampInto(stored.y, height, target.y, target.height)};
}

} // namespace kolvi
