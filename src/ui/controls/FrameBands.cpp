// SPDX-License-Identifier: MIT
#include "ui/controls/FrameBands.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace kolvi {

// The left band runs the full height, but the bottom band, painted after it, takes the bottom-left
// corner.
void FillFrameBands(QPainter& painter, const QRect& outer, int line, const QColor& topLeft,
                    const QColor& bottomRight) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), topLeft);
    painter.fillRect(QRect(outer.left(), outer.top(), line, outer.height()), topLeft);
    painter.fillRect(QRect(outer.left(), outer.bottom() - line + 1, outer.width(), line),
                     bottomRight);
    // The right band starts below the top band, leaving the top-right corner in topLeft.
    painter.fillRect(
        QRect(outer.right() - line + 1, outer.top() + line, line, outer.height() - line),
        bottomRight);
}

} // namespace kolvi
