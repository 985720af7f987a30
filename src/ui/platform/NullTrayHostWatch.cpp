// SPDX-License-Identifier: MIT
// No tray host can be watched: minimising to the tray then never hides a
// window where nothing could bring it back.
#include "ui/platform/Backends.h"

namespace kolvi {

namespace {

class NullTrayHostWatch final : public TrayHostWatch {
  public:
    using TrayHostWatch::TrayHostWatch;
    bool Watch() override { return false; }
    void Stop() override {}
};

} // namespace

std::unique_ptr<TrayHostWatch> CreateNullTrayHostWatch() {
    return std::make_unique<NullTrayHostWatch>();
}

} // namespace kolvi
