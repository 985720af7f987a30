// SPDX-License-Identifier: MIT
#include "core/text/AsciiCase.h"

#include <algorithm>

namespace kolvi {

// Copies the text and maps each byte through LowerAscii, so the length is kept and every byte
// outside A-Z passes unchanged.
std::string LowerCaseAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
    return out;
}

} // namespace kolvi
