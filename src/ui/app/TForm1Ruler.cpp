// SPDX-License-Identifier: MIT
// The ruler's commands and the switch between picker and ruler mode. They are
// the main window's, like every command; they act on the ruler window.
#include "ui/app/TForm1.h"

#include "ui/common/ActionRegistry.h"
#include "ui/common/ApplicationWindows.h"
#include "ui/common/TKNAction.h"
#include "ui/lists/TForm2.h"
#include "ui/platform/PointerPosition.h"

#include "ui/ruler/TForm3.h"
#include <optional>

namespace kolvi {

namespace {

// The ruler's commands do nothing while it is hidden.
TForm3* Shown(TForm3& ruler) {
    return ruler.isVisible() ? &ruler : nullptr;
}

} // namespace

void TForm1::SwitchMode(bool rulerMode) {
    actions_->EnableForMode(rulerMode);
    windows_->SetMode(rulerMode ? ApplicationWindows::Mode::Ruler
                                : ApplicationWindows::Mode::Picker);
}

void TForm1::ShowAtStart() {
    if (Action(ActionId::ActionOptionRulerRun)->isChecked()) {
        // Ruler start: the picker never shows.
        SwitchMode(true);
        form3_->show();
        windows_->Activate();
    } else {
        show();
    }
}

void TForm1::ActionEditRulerExecute() {
    if (!isVisible()) {
        return;
    }
    SwitchMode(true);
    SetStayOnTop(form3_.get(), Action(ActionId::ActionRulerStayOnTop)->isChecked());
    // Normal, whatever state it was hidden in (a minimised ruler left by -p).
    form3_->showNormal();
    windows_->Activate();
    // Hidden, not closed: the option window's check stays.
    hide();
    form2_->hide();
}

void TForm1::ActionRulerPickerExecute() {
    if (Shown(*form3_) == nullptr) {
        return;
    }
    SwitchMode(false);
    showNormal();
    windows_->Activate();
    SyncOptionWindow();
    form3_->close();
}

void TForm1::ActionRulerStayOnTopExecute() {
    TKNAction* stayOnTop = Action(ActionId::ActionRulerStayOnTop);
    if (Shown(*form3_) == nullptr) {
        // The check flipped with the click; a hidden ruler keeps it as it was.
        stayOnTop->setChecked(!stayOnTop->isChecked());
        return;
    }
    SetStayOnTop(form3_.get(), stayOnTop->isChecked());
}

void TForm1::ActionRulerMainColorExecute() {
    form3_->SetColorBarShown(Action(ActionId::ActionRulerMainColor)->isChecked());
}

void TForm1::ActionRulerClearExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->ShowRulers();
    }
}

void TForm1::ActionRulerCursorMarkExecute() {
    const std::optional<QPoint> known = KnownPointerPosition();
    if (TForm3* ruler = Shown(*form3_); ruler != nullptr && known) {
        const QPoint pointer = ruler->mapFromGlobal(*known);
        const Point at = CursorMarkPosition({pointer.x(), pointer.y()}, ruler->ScreenSize().width(),
                                            ruler->ScreenSize().height());
        ruler->MarkH(at.x);
        ruler->MarkV(at.y);
    }
}

void TForm1::ActionRulerCursorSizeExecute() {
    const std::optional<QPoint> known = KnownPointerPosition();
    if (TForm3* ruler = Shown(*form3_); ruler != nullptr && known) {
        const QPoint pointer = ruler->mapFromGlobal(*known);
        const Extent size = CursorSizeExtent({pointer.x(), pointer.y()}, ruler->WidthStripSize(),
                                             ruler->HeightStripSize());
        ruler->SetRulerWidth(size.width);
        ruler->SetRulerHeight(size.height);
    }
}

void TForm1::ActionRulerUpExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->MoveBy(0, -1);
    }
}

void TForm1::ActionRulerDownExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->MoveBy(0, 1);
    }
}

void TForm1::ActionRulerLeftExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->MoveBy(-1, 0);
    }
}

void TForm1::ActionRulerRightExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->MoveBy(1, 0);
    }
}

void TForm1::ActionRulerHUpExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->ResizeBy(100, 0);
    }
}

void TForm1::ActionRulerHDownExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->ResizeBy(-100, 0);
    }
}

void TForm1::ActionRulerVUpExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->ResizeBy(0, 100);
    }
}

void TForm1::ActionRulerVDownExecute() {
    if (TForm3* ruler = Shown(*form3_)) {
        ruler->ResizeBy(0, -100);
    }
}

} // namespace kolvi
