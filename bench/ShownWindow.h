// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

// Events are delivered until the window is shown, exposed and painted.
inline void ProcessUntilShown(QWidget& window) {
    while (!window.isVisible() || window.windowHandle() == nullptr ||
           !window.windowHandle()->isExposed()) {
        QApplication::processEvents();
    }
    QApplication::processEvents();
}
