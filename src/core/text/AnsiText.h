// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kolvi {

// kolvi keeps text from its files as the bytes it read, so that they are
// written back unchanged; they are decoded only to be shown or used. Files
// made on Japanese Windows are in CP932 (Shift-JIS), newer ones in UTF-8.

bool IsValidUtf8(std::string_view bytes);

// UTF-8 text as it is; anything else read as CP932. Bytes that are not CP932
// either become U+FFFD, one for each byte that could not be read.
std::string AnsiToUtf8(std::string_view bytes);

// The first `maxCharacters` characters of `bytes`, decoded as AnsiToUtf8
// decodes the whole of them: what a row or a box can show of a name of any
// length, without decoding and laying out all of it.
struct AnsiPrefix {
    std::string utf8;
    bool cut = false; // characters of `bytes` were left out
};
AnsiPrefix AnsiToUtf8Prefix(std::string_view bytes, std::size_t maxCharacters);

// UTF-8 text in CP932; false (and `out` unspecified) when a character has no
// CP932 form or the text is not UTF-8.
bool Utf8ToCp932(std::string_view utf8, std::string& out);

} // namespace kolvi
