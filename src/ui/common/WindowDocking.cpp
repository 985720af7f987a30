// SPDX-License-Identifier: MIT
#include "ui/common/WindowDocking.h"

#include "ui/platform/DeviceFrame.h"

#include <QEvent>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

namespace kolvi {

namespace {

constexpr int SettlingMoves = 3;
// Qt's first expose of a shown window may come before the window manager has
// framed it, and the frame's arrival raises no event: looked at for a while.
constexpr int SettlingLooks = 20;
constexpr int SettlingLookMs = 50;

std::optional<QRect> DeviceFrameOf(const QWidget& widget) {
    const QWindow* handle = widget.windowHandle();
    return handle != nullptr ? DeviceFrameGeometry(*handle) : std::nullopt;
}

bool MoveDeviceFrameOf(const QWidget& widget, QPoint topLeft) {
    const QWindow* handle = widget.windowHandle();
    return handle != nullptr && MoveDeviceFrame(*handle, topLeft);
}

} // namespace

WindowDocking::WindowDocking(QWidget* picker, QWidget* option, QObject* parent)
    : QObject(parent), picker_(picker), option_(option) {
    picker_->installEventFilter(this);
    option_->installEventFilter(this);
    settlingTimer_.setInterval(SettlingLookMs);
    connect(&settlingTimer_, &QTimer::timeout, this, [this] {
        if (--settlingLooks_ <= 0 || settlingMoves_ <= 0) {
            settlingTimer_.stop();
        }
        if (!picker_.isNull() && !option_.isNull()) {
            DockWhileSettling();
        }
    });
    Dock();
}

QPoint WindowDocking::DockedPosition() const {
    const QRect picker = picker_->frameGeometry();
    return {picker.left() + picker.width(), picker.top()};
}

std::optional<WindowDocking::DeviceFrames> WindowDocking::BothDeviceFrames() const {
    const std::optional<QRect> picker = DeviceFrameOf(*picker_);
    const std::optional<QRect> option = DeviceFrameOf(*option_);
    if (!picker || !option) {
        return std::nullopt;
    }
    return DeviceFrames{*picker, *option};
}

void WindowDocking::Dock() {
    // Edge to edge in device pixels where both frames are known there: on a
    // scaled screen the logical frames are a rounding or two off the real ones.
    if (const std::optional<DeviceFrames> frames = BothDeviceFrames();
        frames && MoveDeviceFrameOf(*option_, {frames->picker.left() + frames->picker.width(),
                                               frames->picker.top()})) {
        return;
    }
    option_->move(DockedPosition());
}

bool WindowDocking::IsDocked() const {
    if (const std::optional<DeviceFrames> frames = BothDeviceFrames()) {
        return frames->option.topLeft() ==
               QPoint(frames->picker.left() + frames->picker.width(), frames->picker.top());
    }
    return option_->frameGeometry().topLeft() == DockedPosition();
}

void WindowDocking::FollowOption() {
    if (const std::optional<DeviceFrames> frames = BothDeviceFrames();
        frames && MoveDeviceFrameOf(*picker_, {frames->option.left() - frames->picker.width(),
                                               frames->option.top()})) {
        return;
    }
    const QRect frame = option_->frameGeometry();
    picker_->move(frame.left() - picker_->frameGeometry().width(), frame.top());
}

void WindowDocking::DockWhileSettling() {
    if (settlingMoves_ > 0 && option_->isVisible() && picker_->isVisible() && !IsDocked()) {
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
        if (picker_->isVisible() && picker_->isActiveWindow() && option_->isVisible()) {
            // Dragged by the user (the active window): the option window follows.
            Dock();
        } else {
            // The window manager still placing the picker's own frame while
            // the option window settles beside it.
            DockWhileSettling();
        }
    } else if (watched == option_ && type == QEvent::Show && !event->spontaneous()) {
        settlingMoves_ = SettlingMoves;
        settlingLooks_ = SettlingLooks;
        settlingTimer_.start();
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
            settlingTimer_.stop();
            FollowOption();
        } else {
            DockWhileSettling();
        }
    } else if (watched == optionHandle_ && type == QEvent::Expose) {
        DockWhileSettling();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kolvi
