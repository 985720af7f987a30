// SPDX-License-Identifier: MIT
#include "ui/lists/ColorListView.h"

#include "core/color/DeviceScale.h"
#include "core/lists/ColorList.h"
#include "core/text/AnsiText.h"
#include "ui/common/QtColor.h"
#include "ui/controls/FrameBands.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kolvi {

namespace {

// The fixed row height in logical pixels: sizeHint gives it to every row, and RowFont shrinks the
// font until ascent plus descent fit within it.
constexpr int RowHeight = 12;

// Goes through ResolveColor first, so names such as clWindow or clHighlight passed in this file
// become concrete colours before Qt gets them.
QColor System(TColor color) {
    return ToQColor(ResolveColor(color));
}

// A swatch and its frame in whole device pixels: a one-pixel pen on a scaled
// screen falls between device pixels and leaves the fill showing past it.
void DrawScaledSwatch(QPainter* painter, const QRect& swatch, const QColor& color,
                      const DeviceScale& scale) {
    painter->save();
    // Undoes the painter's scaling so the rectangles below are in device pixels; Edge maps each
    // logical edge to a whole device-pixel edge.
    painter->scale(1.0 / scale.Ratio(), 1.0 / scale.Ratio());
    const int left = scale.Edge(swatch.left());
    const int top = scale.Edge(swatch.top());
    // right() is the last pixel inside the swatch, so right() + 1 is its exclusive edge; mapping
    // both edges, not the size, keeps the swatch's sides aligned with neighbouring rows after
    // rounding.
    const QRect outer(left, top, scale.Edge(swatch.right() + 1) - left,
                      scale.Edge(swatch.bottom() + 1) - top);
    painter->fillRect(outer, color);
    const QColor frame = System(clWindowText);
    // The frame bands are Thickness() device pixels wide, given the window-text colour for both
    // colour arguments.
    FillFrameBands(*painter, outer, scale.Thickness(), frame, frame);
    // Restores the caller's transform and pen, which paint() still restores once more around
    // everything it drew.
    painter->restore();
}

} // namespace

int ColorListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ColorListModel::data(const QModelIndex& index, int role) const {
    // A row at or past the end gives an empty value rather than reading beyond lines_.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // A view into lines_: it stays valid only while lines_ is unchanged, and it is used before
    // this method returns.
    const std::string_view line = lines_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        // Names are bytes of any code page; decoded only to be shown, and
        // only as much as a row can show.
        return QString::fromStdString(
            AnsiToUtf8Prefix(ColorListLineName(line), ColorListShownName).utf8);
    }
    if (role == Qt::DecorationRole) {
        // The decoration is the line's colour, resolved; the delegate reads it back with
        // value<QColor>() for the swatch.
        return System(ColorListLineColor(line));
    }
    return {};
}

void ColorListModel::SetLines(ColorLines lines) {
    // Replacing the whole list is a model reset, so every attached view drops its selection and
    // current index.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// The row is changed in place and no rows move, so dataChanged on that single row is enough for
// the views; the row is not range-checked here.
void ColorListModel::SetLine(int row, std::string_view line) {
    lines_.Set(static_cast<std::size_t>(row), line);
    Q_EMIT dataChanged(index(row), index(row));
}

void ColorListModel::InsertLine(int row, std::string_view line) {
    // Bracketing the insert lets views shift their rows, selection and current index past the new
    // row.
    beginInsertRows({}, row, row);
    lines_.Insert(static_cast<std::size_t>(row), line);
    endInsertRows();
}

void ColorListModel::RemoveLine(int row) {
    beginRemoveRows({}, row, row);
    lines_.Remove(static_cast<std::size_t>(row));
    endRemoveRows();
}

void ColorListModel::SwapLines(int a, int b) {
    lines_.Swap(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
    // dataChanged takes a single range, so every row between the two is reported as well; swapping
    // rows 2 and 5 repaints rows 2 to 5.
    Q_EMIT dataChanged(index(std::min(a, b)), index(std::max(a, b)));
}

void ColorListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // Counts as focused when either the item's state or the view itself has the focus, so the
    // selected row keeps the highlight colours while the list is focused.
    const bool focused = option.state & QStyle::State_HasFocus ||
                         (option.widget != nullptr && option.widget->hasFocus());
    QColor back = System(clWindow);
    QColor text = System(clWindowText);
    // Three cases: selected with focus uses the highlight colours, selected without focus uses the
    // button face, and unselected uses the window colours.
    if (selected && focused) {
        back = System(clHighlight);
        text = System(clHighlightText);
    } else if (selected) {
        back = System(clBtnFace);
        text = System(clBtnText);
    }
    painter->save();
    painter->fillRect(r, back);
    // Clipped to the row so that a long name cannot paint into the rows below or beside it.
    painter->setClipRect(r);
    painter->setPen(text);
    painter->setFont(RowFont(option.font));
    // The text starts 26 pixels in, which leaves the swatch at 4 to 20 plus a gap before the name.
    painter->drawText(QRect(r.left() + 26, r.top(), r.width() - 26, r.height()),
                      Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    // The swatch keeps its colour in every state.
    const QRect swatch(r.left() + 4, r.top() + 1, 16, r.height() - 2);
    // The swatch's height is the row's minus 2, which gives 10 with RowHeight 12.
    const QColor color = index.data(Qt::DecorationRole).value<QColor>();
    const double ratio = painter->device()->devicePixelRatioF();
    // At ratio 1 the pen falls on whole pixels; drawRect's outline of a w x h rectangle covers w +
    // 1 by h + 1 pixels, so shrinking by one puts the 16 x 10 frame exactly over the fill.
    if (ratio == 1.0) {
        painter->fillRect(swatch, color);
        painter->setPen(System(clWindowText));
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    } else {
        DrawScaledSwatch(painter, swatch, color, DeviceScale(ratio));
    }
    painter->restore();
}

const QFont& ColorListDelegate::RowFont(const QFont& listFont) const {
    // Cached by the list font: a call with the same font as last time returns the stored result
    // without measuring.
    if (rowFontKnown_ && listFont == listFont_) {
        return rowFont_;
    }
    listFont_ = listFont;
    rowFont_ = listFont;
    // QFontInfo gives the pixel size actually used, even for a font given in points, so the search
    // starts from what is really drawn.
    int pixels = QFontInfo(listFont).pixelSize();
    rowFont_.setPixelSize(pixels);
    // Steps down one pixel at a time until ascent plus descent is 12 or less; it stops at 1 pixel
    // even if that still does not fit.
    while (pixels > 1) {
        const QFontMetrics metrics(rowFont_);
        if (metrics.ascent() + metrics.descent() <= RowHeight) {
            break;
        }
        rowFont_.setPixelSize(--pixels);
    }
    rowFontKnown_ = true;
    return rowFont_;
}

QSize ColorListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // Only the height is given; every row is RowHeight tall whatever its text.
    return {0, RowHeight};
}

ColorListView::ColorListView(const QString& name, QWidget* parent) : QListView(parent) {
    setObjectName(name);
    // With uniform sizes the view can take one size hint for all rows, which matches the fixed
    // RowHeight.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ColorListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection there is at most one selected row, and -1 means none.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ColorListView::SelectRow(int row) {
    // Any row outside 0 to rowCount() - 1, such as the -1 that indexAt gives below the last row,
    // clears both the selection and the current index.
    if (row < 0 || row >= model()->rowCount()) {
        clearSelection();
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(model()->index(row, 0));
    // Selects explicitly, so that the selection always matches the new current row.
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void ColorListView::mousePressEvent(QMouseEvent* event) {
    // The base press handling is skipped entirely, so the focus is taken here, and any button
    // selects the row under the pointer.
    setFocus(Qt::MouseFocusReason);
    SelectRow(indexAt(event->position().toPoint()).row());
    // Emitted even when the press landed below the last row and cleared the selection.
    Q_EMIT RowClicked();
}

void ColorListView::mouseDoubleClickEvent(QMouseEvent*) {
    // The base class is not called and the position is not read; the first press of the double
    // click has already selected the row.
    Q_EMIT RowActivated();
}

void ColorListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter are consumed here and never reach the base class.
        Q_EMIT RowActivated();
        return;
    }
    QListView::keyPressEvent(event);
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
        event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
        event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // After a navigation key moves the current row, the selection is set to that row as a
        // click would set it; RowClicked goes out even when no row is current.
        if (currentIndex().isValid()) {
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        }
        Q_EMIT RowClicked();
    }
}

} // namespace kolvi
