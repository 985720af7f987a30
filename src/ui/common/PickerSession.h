// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorCode.h"
#include "core/color/ColorValue.h"
#include "core/lists/ColorHistory.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace kolvi {

// What the picker keeps for the other windows during a run (and, most of it,
// between runs in the settings file).
struct PickerSession {
    // The notation colours are copied out in.
    Notation notation = Notation::Hash;
    // The colours copied out, newest first.
    ColorHistory history;
    // The ruler's rectangle while the ruler is not shown.
    QRect rulerRect;
    // The option window's text sample.
    TColor testFontColor = clWindowText;
    TColor testBackColor = clWindow;
    // The pixels around the pointer of the last screen sample.
    std::optional<QImage> cursorSample;
};

} // namespace kolvi
