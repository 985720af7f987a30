// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/Bitmap24.h"
#include "core/ruler/RulerGeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace kolvi {

// The text of the ruler, drawn with Qt onto its 24-bit images: the numbers of
// a bare scale, and a mark with its label over a copy of one.
struct RulerInk {
    QFont font;
    QColor text;
    QColor background;
    // Device pixels to one ruler pixel: the images are drawn at the screen's
    // own resolution.
    double pixelRatio = 1.0;
};

// The size of a text in the ruler's font, its lines one under the other.
Extent RulerTextSize(const QFont& font, const QString& text);

// A mark's label as drawn: its lines, the font they fit the band in, its size.
struct MarkLabelText {
    QString text;
    QFont font;
    Extent size;
};

// The label of a mark from `from` to `to`. On the top band it is one line; on
// the left band it is broken into lines that fit `width` pixels, and drawn
// smaller where even a number alone would not fit.
MarkLabelText LayOutMarkLabel(bool horizontal, int from, int to, double pixelRatio, int width,
                              const QFont& font);

// A bare scale: the fill, ticks and edge line, and the numbers every 100 px.
void DrawBareScale(Bitmap24& scale, bool horizontal, const RulerInk& ink);

// The bare scale with one mark: band, lines and the label in its opaque box.
QImage MarkedScale(const Bitmap24& bare, bool horizontal, const RulerMark& mark,
                   const RulerInk& ink, const MarkLabelText& label);

// The bytes of a bitmap seen as an image of that pixel ratio, without a copy.
QImage BitmapImage(Bitmap24& bitmap, double pixelRatio = 1.0);

} // namespace kolvi
