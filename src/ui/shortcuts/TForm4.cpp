// SPDX-License-Identifier: MIT
#include "ui/shortcuts/TForm4.h"

#include "ui/common/ActionList.h"
#include "ui/common/ShortcutKeys.h"
#include "ui/common/ShortcutText.h"
#include "ui/controls/TKNSpeedEdit.h"
#include "ui/shortcuts/ShortcutListModel.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>

namespace kolvi {

namespace {

constexpr QSize TabControlSize(465, 313);

// The modifiers a code holds; Super and AltGr are keys no code holds.
bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt;
}

} // namespace

TForm4::TForm4(const ActionList& picker, const ActionList& ruler, QWidget* parent)
    : QDialog(parent), picker_(picker), ruler_(ruler) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("ショートカットカスタマイズ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    TabControlBase = new QWidget(this);
    TabControlBase->setObjectName(QStringLiteral("TabControlBase"));
    TabControlBase->setGeometry(QRect(QPoint(0, 0), TabControlSize));
    TabBar = new QTabBar(TabControlBase);
    TabBar->setObjectName(QStringLiteral("TabBar"));
    TabBar->addTab(tr("カラーピッカー"));
    TabBar->addTab(tr("ルーラー"));
    TabBar->setDrawBase(false);
    TabBar->move(2, 0);
    TabBar->resize(TabBar->sizeHint());
    // The page under the tabs: one frame that holds every other control.
    auto* page = new QFrame(TabControlBase);
    page->setFrameShape(QFrame::StyledPanel);
    const int pageTop = TabBar->height() - 1;
    page->setGeometry(0, pageTop, TabControlSize.width(), TabControlSize.height() - pageTop);
    TabBar->raise();

    model_ = new ShortcutListModel([this] { return SelectedRow() >= 0 ? PendingRow : -1; }, this);
    ListViewTool = new QTreeView(TabControlBase);
    ListViewTool->setObjectName(QStringLiteral("ListViewTool"));
    ListViewTool->setGeometry(8, 24, 361, 249);
    ListViewTool->setModel(model_);
    ListViewTool->viewport()->installEventFilter(this);
    ListViewTool->installEventFilter(this);
    // A long caption keeps its end, where a pending key's " *" stands.
    ListViewTool->setTextElideMode(Qt::ElideMiddle);
    ListViewTool->setRootIsDecorated(false);
    ListViewTool->setItemsExpandable(false);
    ListViewTool->setUniformRowHeights(true);
    ListViewTool->setAllColumnsShowFocus(true);
    ListViewTool->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewTool->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewTool->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewTool->header()->setSectionsClickable(false);
    ListViewTool->header()->setSectionsMovable(false);
    ListViewTool->header()->setStretchLastSection(false);
    for (const auto& [column, width] : {std::pair{0, 90}, {1, 150}, {2, 90}}) {
        ListViewTool->setColumnWidth(column, width);
    }
    // The selection stays as visible while the edit has the focus.
    QPalette palette = ListViewTool->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    ListViewTool->setPalette(palette);

    LabelShortCut = new QLabel(tr("ショートカット"), TabControlBase);
    LabelShortCut->setObjectName(QStringLiteral("LabelShortCut"));
    LabelShortCut->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelShortCut->setGeometry(26, 283, 66, LabelShortCut->sizeHint().height());
    EditShortCut = new TKNSpeedEdit(QStringLiteral("EditShortCut"), TabControlBase);
    EditShortCut->setGeometry(96, 280, 273, 20);
    EditShortCut->setReadOnly(true);
    EditShortCut->SetButtonCaption(tr("×"));
    EditShortCut->installEventFilter(this);

    ActionEditEdit = new QAction(tr("編集(&E)"), this);
    ActionEditEdit->setObjectName(QStringLiteral("ActionEditEdit"));
    ActionEditEdit->setEnabled(false);
    ButtonEditEdit = new QPushButton(ActionEditEdit->text(), TabControlBase);
    ButtonEditEdit->setObjectName(QStringLiteral("ButtonEditEdit"));
    ButtonEditEdit->setGeometry(376, 272, 73, 25);
    // Enter is a key to capture, not a press of this button.
    ButtonEditEdit->setAutoDefault(false);
    ButtonEditEdit->setEnabled(false);
    connect(ButtonEditEdit, &QPushButton::clicked, ActionEditEdit, &QAction::trigger);
    connect(ActionEditEdit, &QAction::enabledChanged, ButtonEditEdit, &QWidget::setEnabled);
    connect(ActionEditEdit, &QAction::triggered, this, &TForm4::ActionEditEditExecute);

    connect(TabBar, &QTabBar::currentChanged, this, &TForm4::TabControlBaseChange);
    connect(EditShortCut, &TKNSpeedEdit::ButtonClick, this, [this] {
        EditShortCut->clear();
        if (isVisible()) {
            EditShortCut->setFocus();
        }
    });
    connect(EditShortCut, &QLineEdit::textChanged, this, &TForm4::EditShortCutChange);
    model_->SetList(&CurrentList());
    connect(ListViewTool->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm4::RefreshShortCutEdit);
}

TForm4::~TForm4() {
    // The list asks this dialog for its pending row while it is drawn, and
    // its events pass this dialog's filter: the controls go first, not among
    // the children the base class deletes after this object.
    ListViewTool->viewport()->removeEventFilter(this);
    ListViewTool->removeEventFilter(this);
    EditShortCut->removeEventFilter(this);
    delete TabControlBase;
}

const ActionList& TForm4::CurrentList() const {
    return TabBar->currentIndex() == 1 ? ruler_ : picker_;
}

int TForm4::SelectedRow() const {
    const QModelIndexList rows = ListViewTool->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

void TForm4::showEvent(QShowEvent* event) {
    setFixedSize(TabControlBase->size());
    TabControlBaseChange();
    RefreshShortCutEdit();
    QDialog::showEvent(event);
}

void TForm4::TabControlBaseChange() {
    PendingRow = -1;
    // The rows stand for the new list's actions; the selected row number stays
    // while the new list has that row.
    const int selected = SelectedRow();
    model_->SetList(&CurrentList());
    if (selected >= 0 && selected < model_->rowCount()) {
        const QModelIndex row = model_->index(selected, 0);
        ListViewTool->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    }
    RefreshShortCutEdit();
}

void TForm4::RefreshShortCutEdit() {
    const int row = SelectedRow();
    if (row >= 0) {
        EditShortCut->setEnabled(true);
        const std::vector<TKNAction*>& actions = CurrentList().Actions();
        if (static_cast<std::size_t>(row) < actions.size()) {
            EditShortCut->setText(
                ShownShortcut(actions[static_cast<std::size_t>(row)]->ShortcutCode()));
            ActionEditEdit->setEnabled(true);
        } else {
            EditShortCut->clear();
            ActionEditEdit->setEnabled(false);
        }
    } else {
        EditShortCut->setEnabled(false);
        EditShortCut->clear();
        ActionEditEdit->setEnabled(false);
    }
    PendingRow = -1;
    model_->RefreshAll();
}

void TForm4::EditShortCutChange() {
    const int row = SelectedRow();
    if (row >= 0 && row != PendingRow) {
        PendingRow = row;
        model_->RefreshRow(row);
    }
}

void TForm4::EditShortCutKeyDown(const QKeyEvent& event) {
    // While only modifiers are held the edit is empty; the next key completes
    // the combination. A key no code can hold (with Super or AltGr, or one
    // without a virtual key) leaves the edit as it was.
    if (IsModifierKey(event.key())) {
        EditShortCut->clear();
        return;
    }
    if (const std::uint16_t code = ShortcutFromKeyEvent(event); code != 0) {
        EditShortCut->setText(ShownShortcut(code));
    }
}

bool TForm4::SwitchTabByKey(const QKeyEvent& event) {
    // Ctrl+Tab and Ctrl+PgDn to the next tab, with Shift or Ctrl+PgUp back.
    if (!(event.modifiers() & Qt::ControlModifier)) {
        return false;
    }
    int step = 0;
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_PageDown) {
        step = event.modifiers() & Qt::ShiftModifier ? -1 : 1;
    } else if (event.key() == Qt::Key_Backtab || event.key() == Qt::Key_PageUp) {
        step = -1;
    }
    if (step == 0) {
        return false;
    }
    TabBar->setCurrentIndex((TabBar->currentIndex() + step + TabBar->count()) % TabBar->count());
    return true;
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListViewTool->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click below the last row selects nothing, as in a list of files.
        const auto& click = static_cast<const QMouseEvent&>(*event);
        if (!ListViewTool->indexAt(click.position().toPoint()).isValid()) {
            ListViewTool->clearSelection();
        }
    }
    if (watched == ListViewTool && event->type() == QEvent::KeyPress &&
        SwitchTabByKey(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    const bool keyEvent =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched == EditShortCut && keyEvent) {
        // Tab and Shift+Tab move the focus, as everywhere (on to 編集, which
        // Space presses); every other key is the edit's to capture, Esc and
        // the dialog's own access keys (Alt+E) too, and goes no further.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool movesFocus = (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
                                !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (movesFocus) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        EditShortCutKeyDown(key);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::ActionEditEditExecute() {
    const int row = SelectedRow();
    const std::vector<TKNAction*>& actions = CurrentList().Actions();
    if (row >= 0 && static_cast<std::size_t>(row) < actions.size()) {
        actions[static_cast<std::size_t>(row)]->SetShortcutCode(
            ShortcutShownAs(EditShortCut->text()));
    }
    // Drops the pending mark and draws every row with the key now held.
    RefreshShortCutEdit();
}

} // namespace kolvi
