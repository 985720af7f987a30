// SPDX-License-Identifier: MIT
#include "ui/common/UserNotice.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kolvi {

void TellOnStderr(const QString& text) {
    // The message is converted to the locale's encoding for the terminal and prefixed with the
    // program's name.
    std::fprintf(stderr, "kolvi: %s\n", text.toLocal8Bit().constData());
}

QMessageBox* NoticeBox(QWidget* parent, const QString& text) {
    TellOnStderr(text);
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(), text,
                                QMessageBox::Ok, parent);
    // The box frees itself once closed, so the caller need not keep or delete the returned
    // pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace kolvi
