// SPDX-License-Identifier: MIT
#include "ui/ruler/RulerPainting.h"

#include "ui/common/QtColor.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kolvi {

namespace {

// Smallest pixel size a left-band label is shrunk to; at this size a label still wider than the
// band is drawn as it is.
constexpr int SmallestLabelPixels = 6;

// Opaque mode fills the text's rectangle with the background colour, so the label hides the ticks
// and lines under it.
void DrawText(QImage& image, Point at, const MarkLabelText& label, const RulerInk& ink) {
    QPainter painter(&image);
    painter.setFont(label.font);
    painter.setPen(ink.text);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(ink.background);
    painter.drawText(QRect(at.x, at.y, label.size.width, label.size.height),
                     Qt::AlignLeft | Qt::AlignTop, label.text);
}

} // namespace

// The image reads the bitmap's own bytes, so it is valid only while the bitmap lives and keeps its
// storage; callers that keep it call copy().
QImage BitmapImage(Bitmap24& bitmap, double pixelRatio) {
    QImage image(bitmap.Row(0), bitmap.Width(), bitmap.Height(),
                 static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
    // Painters then work in ruler pixels, and the image shows at its logical size.
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

// Width is the widest line's advance and height is one line height per line, so "12\n345" is as
// wide as "345" and two lines high; an empty text is one empty line.
Extent RulerTextSize(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return {width, metrics.height() * static_cast<int>(lines.size())};
}

MarkLabelText LayOutMarkLabel(bool horizontal, int from, int to, double pixelRatio, int width,
                              const QFont& font) {
    // The top band keeps this single line; the left band replaces the text below.
    MarkLabelText label{QString::fromStdString(MarkLabel(from, to, pixelRatio)), font, {}};
    if (!horizontal) {
        // Measures with label.font, which is still the caller's font while MarkLabelLines runs.
        const auto textWidth = [&label](std::string_view line) {
            return QFontMetrics(label.font)
                .horizontalAdvance(
                    QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
        };
        const std::vector<std::string> lines =
            MarkLabelLines(from, to, pixelRatio, width, textWidth);
        QStringList text;
        for (const std::string& line : lines) {
            text << QString::fromStdString(line);
        }
        label.text = text.join(QLatin1Char('\n'));
        // A number too wide for the band even alone: smaller, never cut.
        int pixels = QFontInfo(font).pixelSize();
        // Shrinks one pixel at a time, for example 12, 11, 10, until the widest line fits or the
        // size reaches SmallestLabelPixels.
        while (RulerTextSize(label.font, label.text).width > width &&
               pixels > SmallestLabelPixels) {
            label.font.setPixelSize(--pixels);
        }
    }
    // Measured after any shrinking, so the size matches the font that will draw it.
    label.size = RulerTextSize(label.font, label.text);
    return label;
}

void DrawBareScale(Bitmap24& scale, bool horizontal, const RulerInk& ink) {
    // DrawScale paints ticks into the bitmap first; the numbers are then painted on those same
    // bytes through the wrapping image.
    DrawScale(scale, horizontal, FromQColor(ink.background), FromQColor(ink.text), ink.pixelRatio);
    QImage pixels = BitmapImage(scale, ink.pixelRatio);
    QPainter painter(&pixels);
    painter.setFont(ink.font);
    painter.setPen(ink.text);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(ink.background);
    const QFontMetrics metrics(ink.font);
    // Only the height of the digits is used; their order does not matter.
    const int digitsHeight = metrics.boundingRect(QStringLiteral("0123465789")).height();
    // Length in ruler pixels: 1920 device pixels at ratio 1.5 give 1280; ceil keeps a fractional
    // end.
    const double along = (horizontal ? scale.Width() : scale.Height()) / ink.pixelRatio;
    for (const ScaleTick& tick : ScaleTicks(static_cast<int>(std::ceil(along)))) {
        if (!tick.numbered) {
            continue;
        }
        const QString text = QString::number(tick.position);
        const Extent size{metrics.horizontalAdvance(text), metrics.height()};
        const Point at = ScaleNumberAt(horizontal, tick.position, size, digitsHeight);
        painter.drawText(QRect(at.x, at.y, size.width, size.height), Qt::AlignLeft | Qt::AlignTop,
                         text);
    }
}

QImage MarkedScale(const Bitmap24& bare, bool horizontal, const RulerMark& mark,
                   const RulerInk& ink, const MarkLabelText& label) {
    // The copy keeps the bare scale unmarked for the next mark.
    Bitmap24 marked = bare;
    DrawMark(marked, horizontal, mark, ink.pixelRatio);
    // copy() detaches the image from the local bitmap, which dies on return.
    QImage pixels = BitmapImage(marked, ink.pixelRatio).copy();
    DrawText(pixels, mark.labelAt, label, ink);
    return pixels;
}

} // namespace kolvi
