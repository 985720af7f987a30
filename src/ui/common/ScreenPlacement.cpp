// SPDX-License-Identifier: MIT
#include "ui/common/ScreenPlacement.h"

#include "core/shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace kolvi {

QPoint ReachableOnTheScreens(QPoint stored, QSize outerSize, QSize grip) {
    // Each Qt screen becomes a pair of rectangles: its full geometry and the part that is free of
    // panels.
    std::vector<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect all = screen->geometry();
        const QRect free = screen->availableGeometry();
        screens.push_back({{all.x(), all.y(), all.width(), all.height()},
                           {free.x(), free.y(), free.width(), free.height()}});
    }
    const WindowPosition from{stored.x(), stored.y()};
    // isEmpty holds for the default size and for any side of zero or less. On that path the
    // position counts as reachable only when ReachablePosition would return it unchanged.
    const bool reachable = grip.isEmpty() ? ReachablePosition(from, outerSize.width(),
                                                              outerSize.height(), screens) == from
                                          : OnAScreen(from, grip.width(), grip.height(), screens);
    if (reachable) {
        return stored;
    }
    // The full outer size is moved here, even when a grip decided reachability.
    const WindowPosition at =
        MoveOntoNearestScreen(from, outerSize.width(), outerSize.height(), screens);
    return {at.x, at.y};
}

} // namespace kolvi
