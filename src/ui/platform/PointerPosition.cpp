// SPDX-License-Identifier: MIT
#include "ui/platform/PointerPosition.h"

#include "ui/platform/Platform.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace kolvi {

// Under Wayland Qt's position is given only while the pointer is over one of this application's
// visible top-level windows; elsewhere it is always given.
std::optional<QPoint> KnownPointerPosition() {
    if (!WaylandSession()) {
        return QCursor::pos();
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window->isVisible() && window->underMouse()) {
            return QCursor::pos();
        }
    }
    return std::nullopt;
}

} // namespace kolvi
