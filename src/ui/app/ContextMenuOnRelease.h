// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace kolvi {

// Context menus open on the right button's release, as on the platform kolvi's
// windows come from, in every window of kolvi. Qt under X11 opens them on the
// press, and a menu opened there chooses whatever item lies under the release.
// A release after a drag (a ruler strip sized with the right button) or while
// another button is held (a left drag under way) opens none.
class ContextMenuOnRelease : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> pressed_;
    quint64 pressedTime_ = 0;
    QPoint pressedAt_;
    bool otherButtonHeld_ = false;
    bool sending_ = false;
};

} // namespace kolvi
