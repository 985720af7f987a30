// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSize>

namespace kolvi {

// A stored window position on the screens there are now: kept when the window
// can be reached there (by its title bar, or, when `grip` is given, by any
// pixel of that rectangle at its top-left corner), else moved whole onto the
// nearest screen.
QPoint ReachableOnTheScreens(QPoint stored, QSize outerSize, QSize grip = {});

} // namespace kolvi
