// SPDX-License-Identifier: MIT
// Decodes arbitrary bytes as kolvi decodes the text of its files: the result
// is always well-formed UTF-8, and UTF-8 input comes back unchanged; a prefix
// of the decoded text is the start of the whole one.
#include "core/text/AnsiText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = kolvi::AnsiToUtf8(bytes);
    if (!kolvi::IsValidUtf8(text) || (kolvi::IsValidUtf8(bytes) && text != bytes) ||
        text.size() > 3 * size) {
        std::abort();
    }
    const std::size_t characters = size == 0 ? 0 : data[0] % 16;
    const kolvi::AnsiPrefix prefix = kolvi::AnsiToUtf8Prefix(bytes, characters);
    if (!kolvi::IsValidUtf8(prefix.utf8) || text.compare(0, prefix.utf8.size(), prefix.utf8) != 0 ||
        (!prefix.cut && prefix.utf8 != text)) {
        std::abort();
    }
    return 0;
}
