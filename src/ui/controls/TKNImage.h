// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/DeviceScale.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

class QMouseEvent;

namespace kolvi {

// Shows an image at its natural size and reports the mouse in its own client
// coordinates; while a button is held it keeps receiving moves and the release
// even outside its bounds.
class TKNImage : public QWidget {
    Q_OBJECT

  public:
    TKNImage(const QString& name, QWidget* parent);

    void SetImage(const QImage& image);
    // Single pixels drawn over the image (the field's marker ring), in device
    // pixels of the scale set below.
    void SetOverlay(std::vector<QPoint> pixels, const QColor& color);
    // An image drawn in device pixels by this scale: the mouse is reported in
    // its logical pixels as the drawing maps them, so a click lands on the
    // position the pixel under the pointer shows. By default positions are
    // the widget's own, rounded.
    void SetPixelScale(const DeviceScale& scale);
    const QImage& Image() const { return image_; }
    // The image's first device pixel in the window's device pixels.
    QPoint DeviceOrigin() const;

  Q_SIGNALS:
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMoved(Qt::MouseButtons buttons, QPoint position, Qt::KeyboardModifiers modifiers);
    void MouseReleased(Qt::MouseButton button, QPoint position, Qt::KeyboardModifiers modifiers);
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPoint PositionOf(const QMouseEvent* event) const;

    QImage image_;
    std::optional<DeviceScale> scale_;
    std::vector<QPoint> overlay_;
    QColor overlayColor_;
};

} // namespace kolvi
