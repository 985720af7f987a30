// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWindow>

#include <optional>

class QWidget;

namespace kolvi {

// The option window docked to the picker's right edge, frame to frame: the
// window the user drags takes the other along, and a window manager's frame
// that arrives after the option window is shown is made up for.
class WindowDocking : public QObject {
    Q_OBJECT

  public:
    WindowDocking(QWidget* picker, QWidget* option, QObject* parent);

    // Where the option window's frame belongs now.
    QPoint DockedPosition() const;
    // Puts the option window there (also before it is shown).
    void Dock();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Both frames in device pixels, where the window system tells them.
    struct DeviceFrames {
        QRect picker;
        QRect option;
    };
    std::optional<DeviceFrames> BothDeviceFrames() const;
    bool IsDocked() const;
    // The option window dragged: the picker goes to its left.
    void FollowOption();
    // Just shown: placed again (a few times at most) until both frames are
    // known and it sits where it belongs.
    void DockWhileSettling();

    // Either window may go first when the application ends.
    QPointer<QWidget> picker_;
    QPointer<QWidget> option_;
    QPointer<QWindow> optionHandle_;
    int settlingMoves_ = 0;
    QTimer settlingTimer_;
    int settlingLooks_ = 0;
};

} // namespace kolvi
