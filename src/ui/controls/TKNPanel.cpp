// SPDX-License-Identifier: MIT
#include "ui/controls/TKNPanel.h"

#include "core/color/DeviceScale.h"
#include "ui/controls/FrameBands.h"

#include <QMouseEvent>
#include <QPainter>

namespace kolvi {

TKNPanel::TKNPanel(const QString& name, Bevel bevel, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    // Lowered gives a sunken one-pixel panel; any other value draws no frame.
    if (bevel == Bevel::Lowered) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void TKNPanel::SetColor(const QColor& color) {
    // Setting an equal colour causes no repaint.
    if (color_ != color) {
        color_ = color;
        update();
    }
}

void TKNPanel::paintEvent(QPaintEvent* event) {
    const double ratio = devicePixelRatioF();
    // Here the colour fills only contentsRect, inside the frame, and QFrame then draws its frame.
    // An invalid colour, the default, leaves the background untouched.
    if (ratio == 1.0 || frameShape() != QFrame::Panel) {
        if (color_.isValid()) {
            QPainter painter(this);
            painter.fillRect(contentsRect(), color_);
        }
        QFrame::paintEvent(event);
        return;
    }
    // On a scaled screen the bevel's lines are whole device pixels, the same
    // width on every side (the style's would be one or two at 1.5).
    const DeviceScale scale(ratio);
    QPainter painter(this);
    painter.scale(1.0 / ratio, 1.0 / ratio);
    // Both outer and line are in device pixels, since the painter was scaled by 1/ratio.
    const QRect outer(0, 0, scale.Size(width()), scale.Size(height()));
    const int line = scale.Thickness() * lineWidth();
    if (color_.isValid()) {
        // The fill stops inside the bands so it never covers the bevel.
        painter.fillRect(outer.adjusted(line, line, -line, -line), color_);
    }
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const bool sunken = frameShadow() == QFrame::Sunken;
    // A sunken panel puts the dark colour top and left; any other shadow swaps the two.
    FillFrameBands(painter, outer, line, sunken ? shadow : light, sunken ? light : shadow);
}

void TKNPanel::mousePressEvent(QMouseEvent* event) {
    // Positions are rounded widget coordinates, with no device-pixel mapping.
    Q_EMIT MousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void TKNPanel::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT MouseMoved(event->buttons(), event->position().toPoint(), event->modifiers());
}

void TKNPanel::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT MouseReleased(event->button(), event->position().toPoint(), event->modifiers());
}

} // namespace kolvi
