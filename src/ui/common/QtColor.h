// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorValue.h"

#include <QColor>

namespace kolvi {

// kolvi's colours (0x00BBGGRR) and Qt's, both ways; system colours are
// resolved by the caller first.
inline QColor ToQColor(TColor color) {
    const RGB rgb = SplitRGB(color);
    return QColor(rgb.r, rgb.g, rgb.b);
}

inline TColor FromQColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}

} // namespace kolvi
