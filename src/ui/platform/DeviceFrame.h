// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWindow;

namespace kolvi {

// A shown top-level window's frame (the window manager's decoration around
// it) in device pixels of the screen, where the window system tells. On a
// scaled screen Qt rounds the window's position and each frame margin to
// whole logical pixels apart, so frames laid edge to edge in logical pixels
// gap or overlap by a device pixel or more, and some device pixels are no
// logical position at all. Nothing where the window system does not tell:
// no X11, the window not shown, or its frame not known yet.
std::optional<QRect> DeviceFrameGeometry(const QWindow& window);

// Moves that frame's top-left corner to `topLeft` in device pixels; false,
// and nothing done, where DeviceFrameGeometry tells nothing or the window's
// size hints read a position some other way than by its own or its frame's
// corner.
bool MoveDeviceFrame(const QWindow& window, QPoint topLeft);

} // namespace kolvi
