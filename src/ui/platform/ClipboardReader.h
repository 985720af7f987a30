// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace kolvi {

// The clipboard's text, waiting at most `bound` for the program that owns it
// to answer; nothing when it did not. A colour code is read from the text's
// start, so a large text may come back cut after its first part. Under X11 it
// asks on a connection of its own (Qt waits 5 s per request, several times);
// elsewhere, or while kolvi owns the clipboard, Qt's clipboard answers.
std::optional<QString> ReadClipboardText(std::chrono::milliseconds bound);

} // namespace kolvi
