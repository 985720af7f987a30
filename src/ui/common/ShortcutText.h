// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

namespace kolvi {

// Shortcut codes as the user reads them ("Shift+Ctrl+C"), the names of the
// Japanese keyboard's keys in the user's language.
QString ShownShortcut(std::uint16_t code);
// The code such a text shows; 0 for none.
std::uint16_t ShortcutShownAs(const QString& text);

} // namespace kolvi
