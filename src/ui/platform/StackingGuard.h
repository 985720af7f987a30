// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace kolvi {

// Keeps a window above others while `wanted` says so: when anything else (a
// task bar's "always on top" toggle, a pager) takes the window's
// _NET_WM_STATE_ABOVE away or puts it below, it is asked back at once. X11
// only; elsewhere it does nothing.
class StackingGuard : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    StackingGuard(QWindow* window, std::function<bool()> wanted, QObject* parent);
    ~StackingGuard() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void Check();

    QPointer<QWindow> window_;
    std::function<bool()> wanted_;
    unsigned long netWmState_ = 0;
    bool checkQueued_ = false;
};

} // namespace kolvi
