// SPDX-License-Identifier: MIT
#include "ui/controls/TSaveDialogEx.h"

#include <QComboBox>
#include <QLabel>

namespace kolvi {

TSaveDialogEx::TSaveDialogEx(QWidget* parent) : TOpenDialogEx(parent) {
    setAcceptMode(QFileDialog::AcceptSave);
    // The base constructor hides the line-end label and combo, so only this subclass shows them.
    FStaticText2->show();
    FReturnCodeComboBox->show();
}

} // namespace kolvi
