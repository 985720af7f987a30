// SPDX-License-Identifier: MIT
#include "ui/controls/TKNComboBox.h"

namespace kolvi {

TKNComboBox::TKNComboBox(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
}

void TKNComboBox::showPopup() {
    // Emitted before the base class shows the list, so connected slots run before it appears.
    Q_EMIT DropDown();
    QComboBox::showPopup();
}

} // namespace kolvi
