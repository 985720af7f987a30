// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace kolvi {

// The style's standard icons, read only when first drawn: reading one loads
// every image format plug-in, and the menu bar asks for its overflow button's
// icon when it is made, before the first frame, though that button never
// shows in kolvi's fixed-size window.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace kolvi
