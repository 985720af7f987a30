// SPDX-License-Identifier: MIT
// The main window's menus and the commands no other part of the window owns.
#include "ui/app/TForm1.h"

#include "ui/app/Version.h"
#include "ui/common/ActionRegistry.h"
#include "ui/common/ApplicationWindows.h"
#include "ui/common/TKNAction.h"

#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/shortcuts/TForm4.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

#include <optional>

namespace kolvi {

namespace {

// A separator between the commands of a menu.
constexpr std::optional<ActionId> Line = std::nullopt;

} // namespace

// Dereferences the image widgets and the actions, so CreateControls and the action registry must
// come first. One action placed in several menus shares its checked state, shortcut and enabled
// state across all of them.
void TForm1::CreateMenus() {
    QMenuBar* MainMenuMain = menuBar();
    MainMenuMain->setObjectName("MainMenuMain");
    // Each engaged id becomes its action; each Line, an empty optional, becomes a separator.
    const auto addActions = [this](QMenu* menu,
                                   std::initializer_list<std::optional<ActionId>> items) {
        for (const std::optional<ActionId> item : items) {
            if (item) {
                menu->addAction(Action(*item));
            } else {
                menu->addSeparator();
            }
        }
    };
    using A = ActionId;
    // The menu titles are translatable source texts, and the "&E" part marks the Alt mnemonic
    // letter.
    QMenu* edit = MainMenuMain->addMenu(tr("編集(&E)"));
    edit->setObjectName("MenuEdit");
    addActions(edit, {A::ActionEditColorPaste, A::ActionEditColorCopy, Line, A::ActionEditRuler,
                      Line, A::ActionEditReverse, Line, A::ActionEditMinimize, A::ActionEditClose});
    QMenu* option = MainMenuMain->addMenu(tr("設定(&O)"));
    option->setObjectName("MenuOption");
    addActions(option,
               {A::ActionOptionTool, Line, A::ActionOptionSub, Line, A::ActionOptionLowerCase,
                A::ActionOptionStayOnTop, A::ActionOptionMinimizeHide, A::ActionOptionRulerRun,
                A::ActionOptionMutex, Line, A::ActionOptionMainMode0, A::ActionOptionMainMode1,
                A::ActionOptionMainMode2});
    QMenu* help = MainMenuMain->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName("MenuHelp");
    // The trailing Line sets the version entry apart from the two help commands above it.
    addActions(help, {A::ActionHelpReadme, A::ActionHelpOnline, Line});
    // The tab puts the second text in the shortcut column. The entry is disabled, so it shows
    // information and runs nothing.
    QAction* MenuHelpVersion = help->addAction(QStringLiteral("&Version %1\tkolvi colour picker")
                                                   .arg(QString::fromLatin1(KolviVersionText)));
    MenuHelpVersion->setObjectName("MenuHelpVersion");
    MenuHelpVersion->setEnabled(false);

    // Parented to the window, so the menu is deleted with it.
    PopupMenuImage = new QMenu(this);
    PopupMenuImage->setObjectName("PopupMenuImage");
    addActions(PopupMenuImage,
               {A::ActionEditColorCopy, A::ActionEditColorPaste, Line, A::ActionEditReverse, Line,
                A::ActionOptionMainMode0, A::ActionOptionMainMode1, A::ActionOptionMainMode2});
    // With CustomContextMenu set, a right click emits a point in the widget's own coordinates.
    // mapToGlobal turns that point into the screen position popup expects, so all five widgets
    // open the same menu at the cursor.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ImageMainImage, PanelMainImage, ImageBaseImage, PanelBaseImage, ImageBaseSlider}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](QPoint at) { PopupMenuImage->popup(widget->mapToGlobal(at)); });
    }
}

void TForm1::ActionEditMinimizeExecute() {
    windows_->Minimize();
}

// close() goes through closeEvent, which is where the settings are written.
void TForm1::ActionEditCloseExecute() {
    close();
}

// exec() blocks until the dialog closes. The dialog lives on the stack, so it is destroyed as soon
// as this returns.
void TForm1::ActionOptionToolExecute() {
    // A dialog for one use; what it applies is on the actions when it closes.
    TForm4 dialog(actions_->Main(), actions_->Ruler(), this);
    dialog.exec();
}

void TForm1::ActionOptionSubExecute() {
    SyncOptionWindow();
}

// By the time this runs, the trigger has already toggled the checkable action, so isChecked()
// gives the new state.
void TForm1::ActionOptionStayOnTopExecute() {
    SetStayOnTop(this, Action(ActionId::ActionOptionStayOnTop)->isChecked());
}

void TForm1::ActionOptionMutexExecute() {
    UpdateInstanceLock();
}

// Where the user guide and the manual are: beside the program, or where an
// installation put them.
static QString HelpFilePath(const QString& fileName) {
    // The installed copy is used only when no file sits beside the program and the installed one
    // exists. Example: program in /usr/bin and readme.txt only in /usr/share/doc/kolvi gives the
    // cleaned "/usr/share/doc/kolvi/readme.txt". When neither exists, the path beside the program
    // is returned anyway.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(fileName);
    const QString installed = programDir.filePath(QStringLiteral("../share/doc/kolvi/") + fileName);
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside
                                                                      : QDir::cleanPath(installed);
}

// The file name passes through tr, so each translation can name its own file.
void TForm1::ActionHelpReadmeExecute() {
    // The user guide in kolvi's language: the catalogue names the English one.
    QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFilePath(tr("readme.txt"))));
}

void TForm1::ActionHelpOnlineExecute() {
    const QUrl manual = QUrl::fromLocalFile(HelpFilePath(tr("manual.html")));
    // The dialog shows the manual's file URL. Only Ok opens it; Cancel or closing the box does
    // nothing.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("online Help"), manual.toString(),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Ok) {
        QDesktopServices::openUrl(manual);
    }
}

} // namespace kolvi
