// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QWindow;

namespace kolvi {

// The colour the window system fills a window's newly exposed area with before
// the window paints it (X11's background pixel), for the window and the frame
// a window manager put around it, so that a window that grows shows its own
// colour from the first frame instead of a flash of the frame's. Called once
// the window is mapped (the frame exists then); nothing where the window
// system has no such colour.
void SetNativeBackground(QWindow* window, const QColor& color);

} // namespace kolvi
