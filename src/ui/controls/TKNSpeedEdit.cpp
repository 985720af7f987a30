// SPDX-License-Identifier: MIT
#include "ui/controls/TKNSpeedEdit.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace kolvi {

TKNSpeedEdit::TKNSpeedEdit(const QString& name, QWidget* parent)
    : QLineEdit(parent), button_(new QToolButton(this)) {
    setObjectName(name);
    button_->setObjectName(QStringLiteral("KNSpeedButton"));
    button_->setAutoRaise(true);
    button_->setAutoFillBackground(true);
    // This replaces the I-beam cursor the button would otherwise show over the edit.
    button_->setCursor(Qt::ArrowCursor);
    // A click on it leaves the focus where it was, as on a tool bar.
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &TKNSpeedEdit::ButtonClick);
    // This lays the button out once now; resize and style changes lay it out again.
    LayOut();
}

void TKNSpeedEdit::SetButtonCaption(const QString& caption) {
    buttonCaption_ = caption;
    button_->setText(caption);
}

QRect TKNSpeedEdit::ButtonGeometry() const {
    if (hasFrame()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        // The style's contents rect is used only when it differs from the whole rect. The button
        // is square, right-aligned in it: contents 2,2 96x20 gives a button at x 78, 20 wide.
        if (contents.isValid() && contents != rect()) {
            const int side = contents.height();
            return {contents.right() + 1 - side, contents.top(), side, side};
        }
    }
    const int side = height();
    return {width() - side, 0, side, side};
}

void TKNSpeedEdit::LayOut() {
    const QRect button = ButtonGeometry();
    button_->setGeometry(button);
    // The margins count from the contents' edge, which the button touches.
    setTextMargins(0, 0, button.width(), 0);
}

void TKNSpeedEdit::resizeEvent(QResizeEvent* event) {
    LayOut();
    QLineEdit::resizeEvent(event);
}

void TKNSpeedEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The base class handles the change first, then the button is placed again, since the new
    // style's frame may differ.
    if (event->type() == QEvent::StyleChange) {
        LayOut();
    }
}

} // namespace kolvi
