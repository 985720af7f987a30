// SPDX-License-Identifier: MIT
// No screen to read: every sample is invalid, and the colour stays.
#include "ui/platform/Backends.h"

namespace kolvi {

namespace {

class NullScreenSampler final : public ScreenSampler {
  public:
    ScreenSample SampleAroundCursor() override { return {}; }
};

} // namespace

std::unique_ptr<ScreenSampler> CreateNullScreenSampler() {
    return std::make_unique<NullScreenSampler>();
}

} // namespace kolvi
