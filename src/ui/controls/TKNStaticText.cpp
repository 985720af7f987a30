// SPDX-License-Identifier: MIT
#include "ui/controls/TKNStaticText.h"

#include <QKeyEvent>

namespace kolvi {

// The name only becomes the Qt object name; the label shows no text until its user sets one.
TKNStaticText::TKNStaticText(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
}

void TKNStaticText::SetFilePath(const QString& path) {
    // An equal path leaves the member as it is, and nothing is emitted in either case.
    if (path != FFilePath) {
        FFilePath = path;
    }
}

void TKNStaticText::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    Q_EMIT Entered();
}

void TKNStaticText::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    Q_EMIT Exited();
}

void TKNStaticText::keyPressEvent(QKeyEvent* event) {
    Q_EMIT KeyPressed(event);
    QLabel::keyPressEvent(event);
}

} // namespace kolvi
