// SPDX-License-Identifier: MIT
#pragma once

#include "ui/platform/ScreenSampler.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace kolvi {

// The sample of a session whose screen cannot be read, and why.
ScreenSample UnreadableScreen(ScreenUnreadable reason);

// One PickColor request, from the call to its Response signal. It belongs to
// the application, so a request still open at exit goes with it.
class PortalColorRequest final : public QObject {
    Q_OBJECT

  public:
    PortalColorRequest(QDBusConnection bus, ScreenSampler::Done done);

    // Asks the portal; `serial` makes the request's token unique.
    void Start(QWidget* window, int serial);
    // Until the answer came.
    bool Open() const { return static_cast<bool>(done_); }

  private Q_SLOTS:
    void Respond(uint response, const QVariantMap& results);

  private:
    void Listen(const QString& path);
    void StopListening();
    void Finish(const ScreenSample& sample);

    QDBusConnection bus_;
    ScreenSampler::Done done_;
    QString requestPath_;
};

} // namespace kolvi
