// SPDX-License-Identifier: MIT
#include "ui/common/WindowDocking.h"

#include <QEvent>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

namespace kolvi {

namespace {

constexpr int SettlingMoves = 3;

} // namespace

WindowDocking::WindowDocking(QWidget* picker, QWidget* option, QObject* parent)
    : QObject(parent), picker_(picker), option_(option) {
    picker_->installEventFilter(this);
    option_->installEventFilter(this);
    Dock();
}

QPoint WindowDocking::DockedPosition() const {
    const QRect picker = picker_->frameGeometry();
    return {picker.left() + picker.width(), picker.top()};
}

void WindowDocking::Dock() {
    option_->move(DockedPosition());
}

void WindowDocking::DockWhileSettling() {
    if (settlingMoves_ > 0 && option_->isVisible() && picker_->isVisible() &&
        option_->frameGeometry().topLeft() != DockedPosition()) {
        --settlingMoves_;
        Dock();
    }
}

bool WindowDocking::eventFilter(QObject* watched, QEvent* event) {
    if (picker_.isNull() || option_.isNull()) {
        return QObject::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (watched == picker_ && type == QEvent::Move) {
        // Dragged by the user (the active window): the option window follows.
        if (picker_->isVisible() && picker_->isActiveWindow() && option_->isVisible()) {
            Dock();
        }
    } else if (watched == option_ && type == QEvent::Show && !event->spontaneous()) {
        settlingMoves_ = SettlingMoves;
        // Only once it is on screen do both frames have their size.
        if (QWindow* handle = option_->windowHandle();
            handle != nullptr && handle != optionHandle_) {
            optionHandle_ = handle;
            handle->installEventFilter(this);
        }
    } else if (watched == option_ && type == QEvent::Move && option_->isVisible() &&
               picker_->isVisible()) {
        if (option_->isActiveWindow()) {
            // Dragged by the user: the picker follows, frame to frame.
            settlingMoves_ = 0;
            const QRect frame = option_->frameGeometry();
            picker_->move(frame.left() - picker_->frameGeometry().width(), frame.top());
        } else {
            DockWhileSettling();
        }
    } else if (watched == optionHandle_ && type == QEvent::Expose) {
        DockWhileSettling();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kolvi
