// SPDX-License-Identifier: MIT
#include "ui/controls/TKNImage.h"

#include "ui/platform/DevicePointer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace kolvi {

TKNImage::TKNImage(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // Qt skips clearing the background before painting, so paintEvent fills it where the image may
    // not cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKNImage::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void TKNImage::SetOverlay(std::vector<QPoint> pixels, const QColor& color) {
    overlay_ = std::move(pixels);
    overlayColor_ = color;
    update();
}

void TKNImage::SetPixelScale(const DeviceScale& scale) {
    scale_ = scale;
    update();
}

void TKNImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An opaque, non-null image covers the background, so the fill is skipped.
    if (image_.isNull() || image_.hasAlphaChannel()) {
        painter.fillRect(rect(), palette().window());
    }
    // With no scale or a ratio of 1, logical and device pixels coincide, so everything is drawn in
    // widget units.
    if (!scale_ || scale_->Ratio() == 1.0) {
        painter.drawImage(0, 0, image_);
        if (!overlay_.empty()) {
            painter.setPen(overlayColor_);
            painter.drawPoints(overlay_.data(), static_cast<int>(overlay_.size()));
        }
        return;
    }
    // One unit, one device pixel. The window places a widget at its logical
    // position times the ratio, rounded (DeviceOrigin); the image starts on
    // that device pixel even where the painter's offset has a fraction left.
    const QTransform device = painter.deviceTransform();
    const QPointF offset(device.dx(), device.dy());
    const QPointF snapped = offset.toPoint();
    // After this scale, one painter unit is one device pixel. For example, a device offset of 10.5
    // rounds to 11, and the translate moves by 0.5 device pixels.
    painter.scale(1.0 / scale_->Ratio(), 1.0 / scale_->Ratio());
    painter.translate(snapped - offset);
    QImage devicePixels = image_;
    // A ratio of 1 on the local copy keeps drawImage from shrinking it, so each image pixel covers
    // one device pixel.
    devicePixels.setDevicePixelRatio(1.0);
    painter.drawImage(0, 0, devicePixels);
    for (const QPoint& p : overlay_) {
        // The overlay points are device pixels, filled as 1x1 rectangles in the scaled painter.
        painter.fillRect(p.x(), p.y(), 1, 1, overlayColor_);
    }
}

QPoint TKNImage::DeviceOrigin() const {
    const double ratio = scale_ ? scale_->Ratio() : 1.0;
    // For example, at 1.5 a widget at window x 7 starts at device x 10.5, which rounds to 11.
    return (QPointF(mapTo(window(), QPoint(0, 0))) * ratio).toPoint();
}

QPoint TKNImage::PositionOf(const QMouseEvent* event) const {
    if (!scale_ || scale_->Ratio() == 1.0) {
        return event->position().toPoint();
    }
    // The window system's device pointer position, minus DeviceOrigin, gives the device pixel
    // actually under the pointer.
    if (const QWindow* native = window()->windowHandle()) {
        if (const std::optional<QPoint> pointer = DevicePointerIn(*native)) {
            const QPoint device = *pointer - DeviceOrigin();
            return {scale_->Logical(device.x()), scale_->Logical(device.y())};
        }
    }
    // A position on a device pixel's edge belongs to that pixel.
    constexpr double OnEdge = 1e-6;
    // The fallback scales the logical position and floors it. OnEdge lifts float results like
    // 14.9999999 to 15; for example, x 10 at 1.5 gives device pixel 15.
    const QPointF device = event->position() * scale_->Ratio();
    return {scale_->Logical(static_cast<int>(std::floor(device.x() + OnEdge))),
            scale_->Logical(static_cast<int>(std::floor(device.y() + OnEdge)))};
}

void TKNImage::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MousePressed(event->button(), event->modifiers(), PositionOf(event));
}

void TKNImage::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT MouseMoved(event->buttons(), PositionOf(event), event->modifiers());
}

void TKNImage::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT MouseReleased(event->button(), PositionOf(event), event->modifiers());
    // The test uses the raw widget position, so a left drag released outside the widget is no
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

} // namespace kolvi
