// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;

namespace kolvi {

// The keyboard layout, as far as shortcuts need it.
class KeyboardLayout {
  public:
    virtual ~KeyboardLayout() = default;
    // The key that a key pressed with Shift shows without it ("1" for the "!"
    // of Shift+1, also for the "'" of Shift+7 on a Japanese keyboard), as a Qt
    // key; 0 when it cannot be told.
    virtual int UnshiftedKey(const QKeyEvent& event) const = 0;
};

} // namespace kolvi
