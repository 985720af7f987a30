// SPDX-License-Identifier: MIT
// The screen read through the desktop portal, for Wayland sessions, where an
// X11 grab sees only X11 windows: the user clicks any point of the screen and
// the portal answers with that point's colour.
#include "ui/platform/Backends.h"
#include "ui/platform/PortalColorRequest.h"

#include <QDBusConnection>
#include <QPointer>

namespace kolvi {

namespace {

class PortalScreenSampler final : public ScreenSampler {
  public:
    void SampleAroundCursor(QWidget* window, Done done) override;

  private:
    QPointer<PortalColorRequest> running_;
    int requests_ = 0;
};

void PortalScreenSampler::SampleAroundCursor(QWidget* window, Done done) {
    if (running_ && running_->Open()) {
        return; // the user is still picking
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        done(UnreadableScreen(ScreenUnreadable::NoSessionBus));
        return;
    }
    running_ = new PortalColorRequest(bus, std::move(done));
    running_->Start(window, ++requests_);
}

} // namespace

std::unique_ptr<ScreenSampler> CreatePortalScreenSampler() {
    return std::make_unique<PortalScreenSampler>();
}

} // namespace kolvi
