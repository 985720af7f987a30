// SPDX-License-Identifier: MIT
// No screen to read: every sample ends as cancelled, and the colour stays.
#include "ui/platform/Backends.h"

namespace kolvi {

namespace {

class NullScreenSampler final : public ScreenSampler {
  public:
    void SampleAroundCursor(QWidget* /*window*/, Done done) override { done({}); }
};

} // namespace

std::unique_ptr<ScreenSampler> CreateNullScreenSampler() {
    return std::make_unique<NullScreenSampler>();
}

} // namespace kolvi
