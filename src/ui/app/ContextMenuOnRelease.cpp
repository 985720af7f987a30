// SPDX-License-Identifier: MIT
#include "ui/app/ContextMenuOnRelease.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace kolvi {

bool ContextMenuOnRelease::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::ContextMenu) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || qobject_cast<QMenu*>(widget->window()) != nullptr) {
        return false; // menus handle their own buttons
    }
    if (type == QEvent::ContextMenu) {
        // The one Qt sends on the press is dropped; the keyboard's stay.
        return !sending_ &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) {
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // A press goes on to the parents when a widget ignores it: the first
        // receiver of each press counts.
        if (mouse->timestamp() != pressedTime_ || pressed_.isNull()) {
            pressed_ = widget;
            pressedTime_ = mouse->timestamp();
            pressedAt_ = mouse->globalPosition().toPoint();
            otherButtonHeld_ = (mouse->buttons() & ~Qt::RightButton) != Qt::NoButton;
        }
        return false;
    }
    // Any right release ends the press, wherever it went.
    QPointer<QWidget> target = pressed_;
    pressed_.clear();
    if (target.isNull() || widget != target) {
        return false;
    }
    const QPoint at = mouse->globalPosition().toPoint();
    const bool dragged =
        (at - pressedAt_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
    if (otherButtonHeld_ || mouse->buttons() != Qt::NoButton || dragged) {
        return false;
    }
    // After the release itself is handled, as the platform does.
    QMetaObject::invokeMethod(
        this,
        [this, target, at, modifiers = mouse->modifiers()] {
            if (target.isNull() || !target->isVisible()) {
                return;
            }
            QContextMenuEvent menu(QContextMenuEvent::Mouse, target->mapFromGlobal(at), at,
                                   modifiers);
            sending_ = true;
            QApplication::sendEvent(target, &menu);
            sending_ = false;
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace kolvi
