// SPDX-License-Identifier: MIT
// Window life cycle and states: show and close, the tray icon, minimising,
// always on top, and which action list is live in which mode.
#include "ui/app/TForm1.h"

#include "ui/common/ApplicationWindows.h"
#include "ui/common/TKNAction.h"
#include "ui/lists/TForm2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QTimer>
#include <QWindow>

namespace kolvi {

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ApplyPixelRatio();
    if (!screenWatched_ && windowHandle() != nullptr) {
        screenWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { ApplyPixelRatio(); });
    }
    // Only kolvi's own showing counts: the window system's echo of an earlier
    // map can arrive after the window went to the tray, and must not take the
    // icon away from a hidden window.
    if (event->spontaneous()) {
        return;
    }
    windows_->SetTrayIcon(false);
    if (unreachablePosition_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    if (windows_->CurrentMode() == ApplicationWindows::Mode::Ruler) {
        return;
    }
    SyncOptionWindow();
    SetStayOnTop(this, Action(ActionId::ActionOptionStayOnTop)->isChecked());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (closing_) {
        // Asked again while the save's message is open (a second signal):
        // end now.
        event->accept();
        QCoreApplication::exit();
        return;
    }
    closing_ = true;
    form2_->SaveUnsavedFavorites();
    settings_.Save(CurrentSettings(), this);
    closing_ = false;
    QMainWindow::closeEvent(event);
    // Closing the main window ends kolvi, whatever else is open or hidden
    // (the option window, the ruler, the tray).
    QCoreApplication::quit();
}

void TForm1::WMTrayNotify() {
    windows_->Restore();
    windows_->Activate();
}

} // namespace kolvi
