// SPDX-License-Identifier: MIT
#include "ui/app/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace kolvi {

namespace {

// Stands in for one standard icon and asks the style for it only at the first paint, pixmap or
// size query. It then keeps that icon for every later call.
class DeferredIconEngine final : public QIconEngine {
  public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap icon, const QWidget* widget)
        : style_(style), icon_(icon), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The clone starts without the cached icon and reads it again when first used.
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, icon_, widget_); }
    QString key() const override { return QStringLiteral("kolvi.deferred"); }

  private:
    // The style is held through a QPointer: once the style is deleted, the icon reads as empty and
    // the style is not called.
    const QIcon& Icon() {
        if (!read_) {
            read_ = style_ != nullptr ? style_->standardIcon(icon_, nullptr, widget_) : QIcon();
        }
        return *read_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap icon_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> read_;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // An option lives only as long as this call: read such an icon now.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // The engine is handed baseStyle(), so the later read comes from the wrapped style and not
    // back through this override, which would only hand out another deferred icon.
    return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
}

} // namespace kolvi
