// SPDX-License-Identifier: MIT
#include "ui/shortcuts/ShortcutListModel.h"

#include "core/shortcuts/ShortcutCode.h"
#include "ui/common/ActionList.h"
#include "ui/common/ShortcutText.h"

namespace kolvi {

ShortcutListModel::ShortcutListModel(std::function<int()> pendingRow, QObject* parent)
    : QAbstractTableModel(parent), pendingRow_(std::move(pendingRow)) {}

// Resetting around the swap makes views drop every index of the old list; a null list leaves the
// model with no rows.
void ShortcutListModel::SetList(const ActionList* list) {
    beginResetModel();
    list_ = list;
    endResetModel();
}

void ShortcutListModel::RefreshRow(int row) {
    // Rows outside the list are ignored; the signal spans all columns so a caption's pending mark
    // is redrawn too.
    if (row >= 0 && row < rowCount()) {
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void ShortcutListModel::RefreshAll() {
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int ShortcutListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invalid root has rows, one per action, and none while no list is set.
    return parent.isValid() || list_ == nullptr ? 0 : static_cast<int>(list_->Actions().size());
}

int ShortcutListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ShortcutListModel::data(const QModelIndex& index, int role) const {
    // The tooltip shows a caption the column cuts.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid() ||
        index.row() >= rowCount()) {
        return {};
    }
    // list_ is non-null here: without a list rowCount() is zero, so the check above has already
    // returned.
    const TKNAction* action = list_->Actions()[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0:
        return action->Category();
    case 1: {
        // The ampersands that mark access keys are dropped, so "編集(&E)" shows as "編集(E)".
        QString caption = action->text().remove(QLatin1Char('&'));
        // The pending row is asked for at each draw; -1 matches no row.
        if (index.row() == pendingRow_()) {
            caption += QStringLiteral(" *");
        }
        return caption;
    }
    default:
        return ShownShortcut(action->ShortcutCode());
    }
}

QVariant ShortcutListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    const QString titles[] = {tr("カテゴリ"), tr("メニュー名"), tr("ショートカット")};
    return section >= 0 && section < 3 ? titles[section] : QVariant();
}

} // namespace kolvi
