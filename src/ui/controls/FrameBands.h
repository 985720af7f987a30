// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QPainter;
class QRect;

namespace kolvi {

// A frame of four bands `line` wide just inside `outer`, in the painter's
// units (device pixels, where the caller scaled it so): the top and left
// bands in `topLeft`, the bottom and right ones in `bottomRight`, the top
// band keeping the top-right corner.
void FillFrameBands(QPainter& painter, const QRect& outer, int line, const QColor& topLeft,
                    const QColor& bottomRight);

} // namespace kolvi
