// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace kolvi {

// The mouse pointer in device pixels from `window`'s top-left corner, where
// the window system tells: Qt hands widgets positions rounded to whole
// logical pixels, which on a scaled screen can be a device pixel off the
// pixel under the pointer. Nothing where the window system does not tell.
std::optional<QPoint> DevicePointerIn(const QWindow& window);

} // namespace kolvi
