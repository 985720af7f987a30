// SPDX-License-Identifier: MIT
#include "core/lists/ColorHistory.h"

#include "core/text/AsciiCase.h"

#include <algorithm>
#include <utility>

namespace kolvi {

void ColorHistory::AddToHistory(std::string_view code) {
    // The lower-case output option never reaches the history.
    const std::string upper = UpperCaseAscii(code);
    // The line is the code written twice, e.g. "#ABCDEF#ABCDEF".
    std::string line = upper + upper;
    const auto older = std::find_if(lines_.begin(), lines_.end(), [&](const std::string& held) {
        return SameTextAscii(held, line);
    });
    // A repeat, compared ignoring ASCII case, moves to the front instead of appearing twice.
    if (older != lines_.end()) {
        lines_.erase(older);
    }
    lines_.insert(lines_.begin(), std::move(line));
    // Only the newest 16 lines survive.
    if (lines_.size() > Capacity) {
        lines_.resize(Capacity);
    }
}

} // namespace kolvi
