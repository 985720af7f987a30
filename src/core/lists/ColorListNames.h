// SPDX-License-Identifier: MIT
#pragma once

#include "core/lists/ColorLines.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvi {

// A name as the user typed or pasted it (UTF-8) made into the bytes of one
// list line: a line break or a zero byte would split the line or end the file
// when it is read again, so each becomes a space.
std::string OneLineName(std::string_view typed);

// The bytes a new or edited name is stored as, so that one file keeps one
// encoding: CP932 where the other names that are not plain ASCII are CP932
// (none of them valid UTF-8) and the name can be written so; UTF-8 otherwise.
// `except` is the row being replaced (or past the end for none).
std::string EncodeColorListName(std::string_view typed, const ColorLines& lines,
                                std::size_t except);

} // namespace kolvi
