// SPDX-License-Identifier: MIT
#include "ui/controls/TKNFindDialog.h"

#include "ui/controls/TKNPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <string>
#include <vector>

namespace kolvi {

TKNFindDialog::TKNFindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("検索"));

    // Made first, so that it comes first in the tab order.
    PanelFind = new TKNPanel(QStringLiteral("PanelFind"), TKNPanel::Bevel::None, this);
    // The combo box fills PanelFind through a margin-free layout, so the grid places the panel,
    // not the box.
    ComboBoxFind = new QComboBox(PanelFind);
    ComboBoxFind->setObjectName(QStringLiteral("ComboBoxFind"));
    ComboBoxFind->setEditable(true);
    ComboBoxFind->setMinimumWidth(200);
    // The history is kept by FindHistory, not by what Enter would insert.
    ComboBoxFind->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would search "abc" for a typed "ab" once "abc" is in
    // the history; the list is one Alt+Down away.
    ComboBoxFind->setCompleter(nullptr);
    auto* panelLayout = new QHBoxLayout(PanelFind);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(ComboBoxFind);

    auto* label = new QLabel(tr("検索する文字列(&N):"), this);
    label->setObjectName(QStringLiteral("LabelFind"));
    // The label's Alt+N mnemonic moves the focus to the combo box.
    label->setBuddy(ComboBoxFind);
    ButtonFind = new QPushButton(tr("次を検索(&F)"), this);
    ButtonFind->setObjectName(QStringLiteral("ButtonFind"));
    // As the default button, Enter in the box presses Find. It starts disabled to match the empty
    // box, since ComboBoxFindChange runs only on a change.
    ButtonFind->setDefault(true);
    ButtonFind->setEnabled(false);
    auto* buttonClose = new QPushButton(tr("閉じる"), this);
    buttonClose->setObjectName(QStringLiteral("ButtonClose"));
    // Without this, focusing Close would take Enter away from Find.
    buttonClose->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(PanelFind, 0, 1);
    grid->addWidget(ButtonFind, 0, 2);
    grid->addWidget(buttonClose, 1, 2);
    // The empty third row takes the extra height, keeping both button rows at the top.
    grid->setRowStretch(2, 1);

    connect(ComboBoxFind, &QComboBox::editTextChanged, this, &TKNFindDialog::ComboBoxFindChange);
    connect(ButtonFind, &QPushButton::clicked, this, &TKNFindDialog::ButtonFindClick);
    // Rejecting hides the dialog; its settings and history stay in the object.
    connect(buttonClose, &QPushButton::clicked, this, &TKNFindDialog::reject);
}

void TKNFindDialog::SetItemsCount(int count) {
    FFindItems.SetItemsCount(count);
}

void TKNFindDialog::SetExecuteText(const QString& text) {
    FExecuteText = text;
}

QStringList TKNFindDialog::FindItems() const {
    QStringList items;
    for (const std::string& item : FFindItems.Items()) {
        items.append(QString::fromStdString(item));
    }
    return items;
}

void TKNFindDialog::SetFindItems(const QStringList& items) {
    std::vector<std::string> copied;
    copied.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& item : items) {
        copied.push_back(item.toStdString());
    }
    FFindItems.SetItems(copied);
    // Refilling clears the box, so the text being edited is passed in to be put back.
    FillComboBoxFind(ComboBoxFind->currentText());
}

void TKNFindDialog::SetFindText(const QString& text) {
    FFindText = text;
}

void TKNFindDialog::Execute() {
    // With ExecuteText empty, an open dialog keeps what the user typed. A hidden dialog is
    // refilled by showEvent either way.
    if (!FExecuteText.isEmpty() && ComboBoxFind->currentText() != FFindText) {
        FillComboBoxFind(FFindText);
    }
    show();
    raise();
    activateWindow();
    // Ready to be typed over.
    ComboBoxFind->setFocus(Qt::OtherFocusReason);
    ComboBoxFind->lineEdit()->selectAll();
}

void TKNFindDialog::showEvent(QShowEvent* event) {
    // Only a show done by the program reloads FindText and the history. A show sent by the window
    // system keeps the box as it was.
    if (!event->spontaneous()) {
        FillComboBoxFind(FFindText);
    }
    QDialog::showEvent(event);
}

void TKNFindDialog::ComboBoxFindChange(const QString& text) {
    ButtonFind->setEnabled(!text.isEmpty());
}

void TKNFindDialog::ButtonFindClick() {
    // The text is recorded before the signal is emitted, so a slot reading FindItems already finds
    // it first.
    FFindText = ComboBoxFind->currentText();
    FFindItems.Record(FFindText.toStdString());
    FillComboBoxFind(FFindText);
    Q_EMIT FindRequested(FFindText);
}

// Down starts at the top of the list unless the text is an entry itself.
void TKNFindDialog::FillComboBoxFind(const QString& text) {
    // clear() also empties the edit text, which is why the text is restored last.
    ComboBoxFind->clear();
    for (const std::string& item : FFindItems.Items()) {
        ComboBoxFind->addItem(QString::fromStdString(item));
    }
    // The match is exact and case-sensitive; it gives -1 when the text is no entry, leaving no
    // current item.
    const int index = ComboBoxFind->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ComboBoxFind->setCurrentIndex(index);
    // setCurrentIndex rewrites the edit text, so the given text is set after it.
    ComboBoxFind->setEditText(text);
}

} // namespace kolvi
