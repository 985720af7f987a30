// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

#include <optional>

namespace kolvi {

// The mouse pointer's screen position, where this session lets kolvi know
// it: under X11 always; in a Wayland session, through XWayland, only while
// the pointer is over one of kolvi's own windows (over a Wayland window X11
// keeps a stale position, and kolvi cannot tell X11 windows of others apart).
std::optional<QPoint> KnownPointerPosition();

} // namespace kolvi
