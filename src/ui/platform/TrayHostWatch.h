// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace kolvi {

// Tells when the notification area that holds kolvi's icon goes away (its host
// ends or crashes), so that a window hidden in it never stays out of reach.
class TrayHostWatch : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // Watches the tray host that is there now; false when none can be watched.
    virtual bool Watch() = 0;
    virtual void Stop() = 0;

  Q_SIGNALS:
    void TrayHostGone();
};

} // namespace kolvi
