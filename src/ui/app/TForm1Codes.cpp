// SPDX-License-Identifier: MIT
// The colour code box and the clipboard: choosing the notation, typing codes,
// paste and copy.
#include "ui/app/TForm1.h"

#include "core/color/ColorCode.h"
#include "ui/common/TKNAction.h"
#include "ui/controls/TKNComboBox.h"
#include "ui/controls/TKNPanel.h"
#include "ui/lists/TForm2.h"
#include "ui/platform/ClipboardReader.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace kolvi {

namespace {

// Only the first bytes of a text decide whether it is a code or a colour name
// (names are at most 21 bytes), so megabytes on the clipboard cost nothing.
constexpr qsizetype CodeTextLimit = 32;
constexpr std::chrono::milliseconds ClipboardBound{1000};

std::string CodeText(const QString& text) {
    return text.left(CodeTextLimit).toLocal8Bit().toStdString();
}

} // namespace

void TForm1::ConnectCodes() {
    connect(ComboBoxMainColor->lineEdit(), &QLineEdit::textEdited, this,
            &TForm1::ComboBoxMainColorChange);
    connect(ComboBoxMainColor, &QComboBox::activated, this, &TForm1::ComboBoxMainColorChange);
    // The combo holds the focus and hands keys to its line edit by a direct
    // call, which the line edit's filters never see: watch both.
    ComboBoxMainColor->installEventFilter(this);
    ComboBoxMainColor->lineEdit()->installEventFilter(this);

    TKNAction* paste = Action(ActionId::ActionEditColorPaste);
    TKNAction* copy = Action(ActionId::ActionEditColorCopy);
    connect(ButtonColorPaste, &QPushButton::clicked, paste, &QAction::trigger);
    connect(ButtonColorCopy, &QPushButton::clicked, copy, &QAction::trigger);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && unreachablePosition_) {
        PlaceByFrame();
    }
    if ((watched == ComboBoxMainColor || watched == ComboBoxMainColor->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        return ComboBoxMainColorKeyPress(static_cast<QKeyEvent*>(event)->key());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::ComboBoxMainColorChange() {
    if (CodeTyping) {
        // Typed while the last code's field renders (a long render lets input
        // run): taken up once it is done, never dropped.
        codeTypedMeanwhile_ = true;
        return;
    }
    CodeTyping = true;
    do {
        codeTypedMeanwhile_ = false;
        const QString text = ComboBoxMainColor->currentText();
        const auto entry = [&](int i) {
            return text.compare(ComboBoxMainColor->itemText(i), Qt::CaseInsensitive) == 0;
        };
        if (entry(0) || entry(1) || entry(2)) {
            session_.notation = static_cast<Notation>(entry(0) ? 0 : entry(1) ? 1 : 2);
        } else {
            // A partly typed code shows at once, its missing digits read as 0.
            SetColor(ParseColorCode(CodeText(text) + "000000", picker_.CurrentColor()));
        }
    } while (codeTypedMeanwhile_);
    CodeTyping = false;
}

bool TForm1::ComboBoxMainColorKeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    ComboBoxMainColor->setEditText(
        ComboBoxMainColor->itemText(static_cast<int>(session_.notation)));
    return true;
}

void TForm1::ActionEditColorPasteExecute() {
    // A program holding the clipboard that never answers must not freeze
    // kolvi: after the bound the colour stays as it was.
    if (const std::optional<QString> text = ReadClipboardText(ClipboardBound)) {
        SetColor(ParseColorCode(CodeText(*text), picker_.CurrentColor()));
    }
    if (isActiveWindow() && ComboBoxMainColor->isVisible()) {
        ComboBoxMainColor->setFocus();
    }
}

void TForm1::ActionEditColorCopyExecute() {
    QApplication::clipboard()->setText(
        ComboBoxMainColor->itemText(static_cast<int>(session_.notation)));
    PanelBeforeColor->SetColor(PanelMainColor->Color());
    if (isActiveWindow() && ComboBoxMainColor->isVisible()) {
        ComboBoxMainColor->setFocus();
    }
    session_.history.AddToHistory(ComboBoxMainColor->itemText(0).toStdString());
    form2_->LoadHistory(); // refreshes only while the history is on view
}

void TForm1::ActionOptionLowerCaseExecute() {
    SetCurrentColor(picker_.CurrentColor());
}

} // namespace kolvi
