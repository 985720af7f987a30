// SPDX-License-Identifier: MIT
// The option window's commands: which list is on view, the favourites'
// editing, and the text sample's colours.
#include "ui/lists/TForm2.h"

#include "core/color/ColorCode.h"
#include "core/text/AsciiCase.h"
#include "ui/common/PickerHost.h"
#include "ui/common/PickerSession.h"
#include "ui/common/TKNAction.h"
#include "ui/lists/ColorListView.h"

#include <QApplication>
#include <QClipboard>

namespace kolvi {

// Returns early when the window is hidden or the favourites are already on view, so a repeated
// command does not reload the file. Checking the action first keeps the menu in step with the list
// that LoadFavorites puts on view.
void TForm2::ShowFavoritesList() {
    if (!isVisible() || listMode_ == ListMode::Favorites) {
        return; // not on view, or already there
    }
    host_.Action(ActionId::ActionSubFavorite)->setChecked(true);
    LoadFavorites();
    UpdateListControls();
}

void TForm2::ShowHistoryList() {
    if (!isVisible() || listMode_ == ListMode::History) {
        return;
    }
    host_.Action(ActionId::ActionSubRecent)->setChecked(true);
    LoadHistory();
}

// The colour code of the base swatch comes first, then the name's bytes. `except` lets an
// unchanged name of that row keep its own bytes.
std::string TForm2::NewLine(std::size_t except) const {
    return FormatColorCode(BaseColorValue()) + NameBytes(except);
}

void TForm2::EditSelectedFavorite() {
    if (!isVisible() || !FavoritesEditable()) {
        return;
    }
    const int row = ListBoxColorList->SelectedRow();
    // An edit with no row selected or an empty name field is ignored, so a row is never emptied of
    // its name.
    if (row < 0 || Name().isEmpty()) {
        return;
    }
    model_->SetLine(row, NewLine(static_cast<std::size_t>(row)));
    SaveFavorites();
}

void TForm2::AddFavorite() {
    if (!isVisible() || !FavoritesEditable() || Name().isEmpty()) {
        return;
    }
    const int row = ListBoxColorList->SelectedRow();
    // The new line goes just after the selected row, or at the end when nothing is selected. For
    // example, with row 2 selected it is inserted at 3.
    const int at = row < 0 ? model_->rowCount() : row + 1;
    // The current size is past every row, so NewLine treats this as a new line and the name takes
    // the list's encoding.
    model_->InsertLine(at, NewLine(model_->Lines().size()));
    // The selection stays where it was.
    ListBoxColorList->SelectRow(row);
    SaveFavorites();
}

void TForm2::DeleteSelectedFavorite() {
    if (!isVisible() || !FavoritesEditable()) {
        return;
    }
    const int row = ListBoxColorList->SelectedRow();
    if (row < 0) {
        return;
    }
    // Nothing is selected after a delete, so that a second press deletes
    // nothing the user did not choose; cleared first, or the view would
    // select the next row as the deleted one goes.
    ListBoxColorList->SelectRow(-1);
    model_->RemoveLine(row);
    SaveFavorites();
    UpdateListControls();
}

void TForm2::MoveSelectedFavorite(int step) {
    if (!isVisible() || !FavoritesEditable()) {
        return;
    }
    const int row = ListBoxColorList->SelectedRow();
    const int to = row + step;
    // The bounds check keeps the first row from moving up and the last from moving down. For
    // example, with 5 rows and row 4 selected, a step of +1 gives 5 and nothing happens.
    if (row < 0 || to < 0 || to >= model_->rowCount()) {
        return;
    }
    model_->SwapLines(row, to);
    // The selection follows the moved line, so repeated presses keep moving the same entry.
    ListBoxColorList->SelectRow(to);
    SaveFavorites();
}

void TForm2::CopySelectedCode() {
    if (!isVisible() || ListBoxColorList->SelectedRow() < 0) {
        return;
    }
    // The code copied is the base swatch's, in the notation the session holds, which indexes one
    // of the three forms.
    const std::array<std::string, 3> codes = ColorCodeEntries(BaseColorValue());
    std::string text = codes[static_cast<std::size_t>(host_.Session().notation)];
    if (host_.Action(ActionId::ActionOptionLowerCase)->isChecked()) {
        text = LowerCaseAscii(text);
    }
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void TForm2::ApplySelectedColor() {
    if (isVisible()) {
        host_.SetColor(BaseColorValue());
    }
}

void TForm2::TestSideToggled(ActionId side) {
    // Any side other than the text side is treated as the background side.
    const ActionId other = side == ActionId::ActionSubTestFont ? ActionId::ActionSubTestBack
                                                               : ActionId::ActionSubTestFont;
    // The check flipped with the click; the other one goes off.
    if (host_.Action(side)->isChecked()) {
        host_.Action(other)->setChecked(false);
    }
}

void TForm2::PickerColorChanged(TColor color) {
    PickerSession& session = host_.Session();
    if (host_.Action(ActionId::ActionSubTestFont)->isChecked()) {
        SetTestFont(color);
        session.testFontColor = color;
    }
    if (host_.Action(ActionId::ActionSubTestBack)->isChecked()) {
        SetTestBack(color);
        session.testBackColor = color;
    }
    if (host_.Action(ActionId::ActionSubFavorite)->isChecked()) {
        SetBaseColor(color);
    }
}

void TForm2::ApplyTestColor(TColor color, Qt::MouseButton button) {
    PickerSession& session = host_.Session();
    // Buttons other than left and right change neither side of the sample, but still set the base
    // swatch when the favourites are on view.
    if (button == Qt::LeftButton) {
        SetTestFont(color);
        session.testFontColor = color;
    } else if (button == Qt::RightButton) {
        SetTestBack(color);
        session.testBackColor = color;
    }
    if (host_.Action(ActionId::ActionSubFavorite)->isChecked()) {
        SetBaseColor(color);
    }
}

} // namespace kolvi
