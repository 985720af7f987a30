// SPDX-License-Identifier: MIT
// The instance channel that is not there: no lock, nothing forwarded. Chosen
// with KOLVI_INSTANCE_CHANNEL=null, so that tests never meet a kolvi that
// runs on the same desktop.
#include "ui/platform/Backends.h"

namespace kolvi {

namespace {

class NullInstanceChannel final : public InstanceChannel {
  public:
    bool RunningInstanceHoldsLock() override { return false; }
    bool Forward(const std::vector<std::string>&) override { return false; }
    bool SetLocked(bool) override { return true; }
};

} // namespace

std::unique_ptr<InstanceChannel> CreateNullInstanceChannel() {
    return std::make_unique<NullInstanceChannel>();
}

} // namespace kolvi
