// SPDX-License-Identifier: MIT
// The option window's commands, the main window's like every command: the
// window that shows the lists carries them out.
#include "ui/app/TForm1.h"

#include "ui/common/TKNAction.h"
#include "ui/common/WindowDocking.h"
#include "ui/lists/TForm2.h"

namespace kolvi {

void TForm1::SyncOptionWindow() {
    if (!isVisible()) {
        return;
    }
    if (Action(ActionId::ActionOptionSub)->isChecked()) {
        // Placed before it shows, so the window manager puts its frame there.
        docking_->Dock();
        // Minimised along with the picker, it comes back with it.
        form2_->setWindowState(form2_->windowState() & ~Qt::WindowMinimized);
        form2_->show();
    } else {
        form2_->close();
    }
}

void TForm1::ActionSubFavoriteExecute() {
    form2_->ShowFavoritesList();
}

void TForm1::ActionSubRecentExecute() {
    form2_->ShowHistoryList();
}

void TForm1::ActionSubEditExecute() {
    form2_->EditSelectedFavorite();
}

void TForm1::ActionSubToClipboardExecute() {
    form2_->CopySelectedCode();
}

void TForm1::ActionSubApplyExecute() {
    form2_->ApplySelectedColor();
}

void TForm1::ActionSubAddExecute() {
    form2_->AddFavorite();
}

void TForm1::ActionSubDeleteExecute() {
    form2_->DeleteSelectedFavorite();
}

void TForm1::ActionSubUpExecute() {
    form2_->MoveSelectedFavorite(-1);
}

void TForm1::ActionSubDownExecute() {
    form2_->MoveSelectedFavorite(1);
}

void TForm1::ActionSubTestFontExecute() {
    form2_->TestSideToggled(ActionId::ActionSubTestFont);
    PropagateColor();
}

void TForm1::ActionSubTestBackExecute() {
    form2_->TestSideToggled(ActionId::ActionSubTestBack);
    PropagateColor();
}

} // namespace kolvi
