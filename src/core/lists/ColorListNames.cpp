// SPDX-License-Identifier: MIT
#include "core/lists/ColorListNames.h"

#include "core/lists/ColorList.h"
#include "core/text/AnsiText.h"

#include <algorithm>

namespace kolvi {

namespace {

// Bytes below 0x80 only; an empty name counts as ASCII.
bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The encoding the list's names already use; plain ASCII names tell nothing.
bool NamesAreCp932(const ColorLines& lines, std::size_t except) {
    bool cp932 = false;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::string_view name = ColorListLineName(lines[row]);
        // The row being replaced is skipped so its old bytes don't decide the new encoding.
        if (row == except || IsAscii(name)) {
            continue;
        }
        // One non-ASCII name that is valid UTF-8 settles the file as UTF-8.
        if (IsValidUtf8(name)) {
            return false;
        }
        cp932 = true;
    }
    // False when no other name is non-ASCII, so such lists get UTF-8.
    return cp932;
}

} // namespace

std::string OneLineName(std::string_view typed) {
    std::string name(typed);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return name;
}

std::string EncodeColorListName(std::string_view typed, const ColorLines& lines,
                                std::size_t except) {
    std::string name = OneLineName(typed);
    std::string cp932;
    // ASCII names are stored as typed; if the CP932 conversion fails, the UTF-8 bytes are stored.
    if (!IsAscii(name) && NamesAreCp932(lines, except) && Utf8ToCp932(name, cp932)) {
        return cp932;
    }
    return name;
}

} // namespace kolvi
