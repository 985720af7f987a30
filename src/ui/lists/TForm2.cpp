// SPDX-License-Identifier: MIT
#include "ui/lists/TForm2.h"

#include "core/color/Bitmap24.h"
#include "core/color/ColorCode.h"
#include "core/color/Contrast.h"
#include "core/color/DeviceScale.h"
#include "core/lists/ColorLines.h"
#include "core/lists/ColorList.h"
#include "core/lists/ColorListNames.h"
#include "core/text/AnsiText.h"
#include "core/text/AsciiCase.h"
#include "ui/common/ActionRegistry.h"
#include "ui/common/ApplicationWindows.h"
#include "ui/common/PickerHost.h"
#include "ui/common/PickerSession.h"
#include "ui/common/QtColor.h"
#include "ui/common/UserNotice.h"
#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/lists/ColorListView.h"
#include "ui/platform/FolderListing.h"
#include "ui/platform/ToolWindowHints.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <limits>

namespace kolvi {

namespace {

// The width of the central panel in logical pixels; showEvent takes its height from the picker's
// central widget.
constexpr int PanelBaseWidth = 233;
// Each pixel of the cursor sample is shown as a CursorBlock x CursorBlock logical block, and a
// click is divided by the same number to find the pixel.
constexpr int CursorBlock = 4;
// A menu item of a list file shows at most this many average characters.
constexpr int MenuItemCharacters = 48;

// Controls are placed by fixed geometry with no layout, matching the coordinates used throughout
// CreateControls.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent, QRect at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at);
    return button;
}

// Changes one role of a copy of the memo's palette, so the other roles stay as they were.
void Recolor(QPlainTextEdit* memo, QPalette::ColorRole role, TColor color) {
    QPalette palette = memo->palette();
    palette.setColor(role, ToQColor(color));
    memo->setPalette(palette);
}

} // namespace

TForm2::TForm2(PickerHost& host, FavoritesFiles favorites, std::vector<QString> colorFolders)
    : QMainWindow(nullptr), host_(host), favorites_(std::move(favorites)),
      colorFolders_(std::move(colorFolders)) {
    setObjectName("Form2");
    setWindowTitle(QStringLiteral("Option"));
    // A tool window of the picker: a close button only, no task bar entry of
    // its own, kept with the picker by the window manager.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // CreateControls must come first, because CreateMenus attaches the popup to ListBoxColorList
    // and reads back host actions the buttons already use.
    CreateControls();
    CreateMenus();
}

TForm2::~TForm2() = default;

void TForm2::CreateControls() {
    PanelBase = new QWidget(this);
    PanelBase->setObjectName("PanelBase");
    setCentralWidget(PanelBase);
    auto* line = new TKNPanel("PanelHR1", TKNPanel::Bevel::Lowered, PanelBase);
    line->setGeometry(0, 0, PanelBaseWidth, 2);

    // The model is owned by the form and the delegate by the view, so each is deleted with its
    // parent.
    model_ = new ColorListModel(this);
    ListBoxColorList = new ColorListView("ListBoxColorList", PanelBase);
    ListBoxColorList->setModel(model_);
    ListBoxColorList->setItemDelegate(new ColorListDelegate(ListBoxColorList));
    ListBoxColorList->setGeometry(8, 10, 169, 199);
    // A click that changes the selection runs the handler twice, once for each signal; the second
    // run finds the name already set.
    connect(ListBoxColorList, &ColorListView::RowClicked, this, &TForm2::ListBoxColorListClick);
    // However the selection changes (a drag, keys, type-ahead, a command), the
    // fields show the selected row, so that the commands act on what is seen.
    connect(ListBoxColorList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm2::ListBoxColorListClick);
    // Enter or a double click applies only a selected row whose line is long enough to hold a
    // colour; shorter lines do nothing.
    connect(ListBoxColorList, &ColorListView::RowActivated, this, [this] {
        const int row = ListBoxColorList->SelectedRow();
        if (row >= 0 &&
            model_->Lines()[static_cast<std::size_t>(row)].size() >= ColorListMinimumLine) {
            host_.Action(ActionId::ActionSubApply)->trigger();
        }
    });

    ButtonSubAdd = Button("ButtonSubAdd", tr("追加"), PanelBase, {184, 10, 41, 20});
    ButtonSubEdit = Button("ButtonSubEdit", tr("変更"), PanelBase, {184, 34, 41, 20});
    ButtonSubDelete = Button("ButtonSubDelete", tr("削除"), PanelBase, {184, 58, 41, 20});
    ButtonSubUp = Button("ButtonSubUp", tr("上へ"), PanelBase, {184, 90, 41, 20});
    ButtonSubDown = Button("ButtonSubDown", tr("下へ"), PanelBase, {184, 114, 41, 20});
    ButtonSubApply = Button("ButtonSubApply", tr("決定"), PanelBase, {184, 218, 41, 20});
    const std::pair<QPushButton*, ActionId> buttons[] = {
        {ButtonSubAdd, ActionId::ActionSubAdd},       {ButtonSubEdit, ActionId::ActionSubEdit},
        {ButtonSubDelete, ActionId::ActionSubDelete}, {ButtonSubUp, ActionId::ActionSubUp},
        {ButtonSubDown, ActionId::ActionSubDown},     {ButtonSubApply, ActionId::ActionSubApply}};
    // Each button only triggers the host's action of the same role, so a button and a menu item
    // run the same command.
    for (const auto& [button, action] : buttons) {
        connect(button, &QPushButton::clicked, host_.Action(action), &QAction::trigger);
    }

    PanelBaseColor = new TKNPanel("PanelBaseColor", TKNPanel::Bevel::Lowered, PanelBase);
    PanelBaseColor->setGeometry(10, 220, 32, 17);
    // The base colour panel passes on the pressed mouse button along with the colour it currently
    // shows.
    connect(PanelBaseColor, &TKNPanel::MousePressed, this,
            [this](Qt::MouseButton button) { ApplyTestColor(BaseColorValue(), button); });
    EditColorName = new QLineEdit(PanelBase);
    EditColorName->setObjectName("EditColorName");
    EditColorName->setGeometry(48, 218, 129, 20);
    // A name is one line of any length.
    EditColorName->setMaxLength(std::numeric_limits<int>::max());
    // The filter catches FocusIn, at which point a name shown only in part is replaced by the
    // whole name.
    EditColorName->installEventFilter(this);
    connect(EditColorName, &QLineEdit::textChanged, this, [this] {
        // Outside the favourites the Add button is hidden, so the controls are not updated for
        // each keystroke there.
        if (host_.Action(ActionId::ActionSubFavorite)->isChecked()) {
            UpdateListControls();
        }
    });

    auto* separator = new TKNPanel("Panel1", TKNPanel::Bevel::Lowered, PanelBase);
    separator->setGeometry(8, 246, 217, 2);
    PanelCursorColor = new TKNPanel("PanelCursorColor", TKNPanel::Bevel::Lowered, PanelBase);
    PanelCursorColor->setGeometry(8, 256, 38, 38);
    ImageCursorColor = new TKNImage("ImageCursorColor", PanelCursorColor);
    ImageCursorColor->setGeometry(1, 1, 36, 36);
    connect(ImageCursorColor, &TKNImage::MousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) {
                // Only the position is used; every mouse button picks the sample pixel under the
                // pointer.
                ImageCursorColorMouseDown(at);
            });

    PanelTest = new TKNPanel("PanelTest", TKNPanel::Bevel::Lowered, PanelBase);
    PanelTest->setGeometry(57, 259, 32, 32);
    PanelTestFont = new TKNPanel("PanelTestFont", TKNPanel::Bevel::None, PanelTest);
    PanelTestFont->setGeometry(1, 1, 30, 15);
    // Both test panels start in the system text and window colours; the first show replaces them
    // with the session's colours.
    PanelTestFont->SetColor(ToQColor(ResolveColor(clWindowText)));
    PanelTestBack = new TKNPanel("PanelTestBack", TKNPanel::Bevel::None, PanelTest);
    PanelTestBack->setGeometry(1, 16, 30, 15);
    PanelTestBack->SetColor(ToQColor(ResolveColor(clWindow)));
    for (TKNPanel* swatch : {PanelTestFont, PanelTestBack}) {
        connect(swatch, &TKNPanel::MousePressed, this, [this, swatch] {
            const QColor c = swatch->Color();
            // Clicking a test swatch makes its colour the picker's current colour.
            host_.SetColor(FromQColor(c));
        });
    }

    struct CheckBinding {
        QCheckBox** field;
        const char* name;
        ActionId action;
        int top;
    };
    const CheckBinding checks[] = {
        {&CheckBoxTestFont, "CheckBoxTestFont", ActionId::ActionSubTestFont, 258},
        {&CheckBoxTestBack, "CheckBoxTestBack", ActionId::ActionSubTestBack, 274}};
    // Each box mirrors its host action in both directions: a click toggles the box and triggers
    // the action, whose toggled signal then sets the box to the state it already has.
    for (const CheckBinding& check : checks) {
        TKNAction* action = host_.Action(check.action);
        auto* box = new QCheckBox(action->text(), PanelBase);
        box->setObjectName(QString::fromLatin1(check.name));
        box->setGeometry(96, check.top, 49, 17);
        // The initial state is copied here, because the connections below cover only later
        // changes.
        box->setChecked(action->isChecked());
        connect(box, &QCheckBox::clicked, action, &QAction::trigger);
        connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
        *check.field = box;
    }
    MemoTest = new QPlainTextEdit(QStringLiteral("Color Test"), PanelBase);
    MemoTest->setObjectName("MemoTest");
    MemoTest->setGeometry(144, 259, 81, 32);
    // Tab moves the focus on instead of typing a tab into the memo.
    MemoTest->setTabChangesFocus(true);

    // The tab order is set explicitly, so it follows the list, the name, the buttons, the check
    // boxes and then the memo.
    setTabOrder(ListBoxColorList, EditColorName);
    setTabOrder(EditColorName, ButtonSubAdd);
    setTabOrder(ButtonSubAdd, ButtonSubEdit);
    setTabOrder(ButtonSubEdit, ButtonSubDelete);
    setTabOrder(ButtonSubDelete, ButtonSubUp);
    setTabOrder(ButtonSubUp, ButtonSubDown);
    setTabOrder(ButtonSubDown, ButtonSubApply);
    setTabOrder(ButtonSubApply, CheckBoxTestFont);
    setTabOrder(CheckBoxTestFont, CheckBoxTestBack);
    setTabOrder(CheckBoxTestBack, MemoTest);
}

void TForm2::CreateMenus() {
    menuBar()->setObjectName("MainMenuMain");
    MenuSub = menuBar()->addMenu(tr("カラーリスト(&L)"));
    MenuSub->setObjectName("MenuSub");
    MenuSub->addAction(host_.Action(ActionId::ActionSubFavorite));
    MenuSub->addAction(host_.Action(ActionId::ActionSubRecent));
    MenuSub->addSeparator()->setObjectName("MenuFileHR1");

    PopupMenuColorList = new QMenu(this);
    PopupMenuColorList->setObjectName("PopupMenuColorList");
    // The popup's apply item is a plain action that forwards to the host's action; unlike the
    // items below, its visibility is not tied to the command.
    QAction* apply = PopupMenuColorList->addAction(host_.Action(ActionId::ActionSubApply)->text());
    apply->setObjectName("MenuColorListApply");
    QFont bold = apply->font();
    bold.setBold(true); // the default item
    apply->setFont(bold);
    connect(apply, &QAction::triggered, host_.Action(ActionId::ActionSubApply), &QAction::trigger);
    for (const auto& [item, action] : std::initializer_list<std::pair<const char*, ActionId>>{
             {"MenuColorToClipboard", ActionId::ActionSubToClipboard},
             {"MenuColorListDelete", ActionId::ActionSubDelete},
             {nullptr, {}},
             {"MenuColorListUp", ActionId::ActionSubUp},
             {"MenuColorListDown", ActionId::ActionSubDown}}) {
        // An entry with a null name stands for the separator between the clipboard and delete
        // items and the up and down items.
        if (item == nullptr) {
            PopupMenuColorList->addSeparator()->setObjectName("MenuColorListHR1");
            continue;
        }
        TKNAction* command = host_.Action(action);
        QAction* entry = PopupMenuColorList->addAction(command->text());
        entry->setObjectName(QString::fromLatin1(item));
        connect(entry, &QAction::triggered, command, &QAction::trigger);
        // Visible like its command (the favourites' editing), enabled by the selection.
        connect(command, &QAction::visibleChanged, entry,
                [entry, command] { entry->setVisible(command->isVisible()); });
    }
    // ColorListView selects the row under the pointer on any button press, so the popup's commands
    // act on the row that was right-clicked.
    ListBoxColorList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBoxColorList, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        PopupMenuColorList->popup(ListBoxColorList->viewport()->mapToGlobal(at));
    });
}

QString TForm2::Name() const {
    // The text as shown, which may be only the start of a long name until ShowWholeName has run.
    return EditColorName->text();
}

// Gives the name as the bytes to store: the whole stored name while the field still shows its cut
// start, the selected row's own bytes when they decode to exactly the typed text (so a name in
// another code page survives unchanged), and otherwise the typed text as encoded by
// EncodeColorListName.
std::string TForm2::NameBytes(std::size_t except) const {
    if (cutName_ && EditColorName->text() == cutNameShown_) {
        return *cutName_;
    }
    const std::string typed = EditColorName->text().toStdString();
    const ColorLines& lines = model_->Lines();
    if (const int row = ListBoxColorList->SelectedRow(); row >= 0) {
        const std::string_view name = ColorListLineName(lines[static_cast<std::size_t>(row)]);
        if (AnsiToUtf8(name) == typed) {
            return std::string(name);
        }
    }
    return EncodeColorListName(typed, lines, except);
}

TColor TForm2::BaseColorValue() const {
    // Reads the colour back from the panel, so it is the resolved value that SetBaseColor stored.
    const QColor c = PanelBaseColor->Color();
    return FromQColor(c);
}

void TForm2::SetBaseColor(TColor color) {
    PanelBaseColor->SetColor(ToQColor(ResolveColor(color)));
}

void TForm2::SetTestFont(TColor color) {
    // The test colours are stored resolved, so the contrast is computed on the colours actually
    // shown.
    testFont_ = ResolveColor(color);
    PanelTestFont->SetColor(ToQColor(testFont_));
    Recolor(MemoTest, QPalette::Text, testFont_);
    ShowContrast();
}

void TForm2::SetTestBack(TColor color) {
    testBack_ = ResolveColor(color);
    PanelTestBack->SetColor(ToQColor(testBack_));
    Recolor(MemoTest, QPalette::Base, testBack_);
    ShowContrast();
}

void TForm2::ShowContrast() {
    // The pair's contrast, for whoever must meet the accessibility levels.
    const ContrastVerdicts v = JudgeContrast(testFont_, testBack_);
    // The ratio is shown with one decimal, for example 4.5 as "4.5:1"; each of the four verdicts
    // comes from JudgeContrast.
    const auto verdict = [](bool pass) { return pass ? tr("合格") : tr("不合格"); };
    const QString summary =
        tr("コントラスト %1:1\n通常の文字: AA %2 / AAA %3\n大きな文字: AA %4 / AAA %5")
            .arg(QString::number(v.shownRatio, 'f', 1), verdict(v.normalAA), verdict(v.normalAAA),
                 verdict(v.largeAA), verdict(v.largeAAA));
    // The same summary is the tooltip of the memo and of both test swatches.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{MemoTest, PanelTestFont, PanelTestBack}) {
        widget->setToolTip(summary);
    }
}

void TForm2::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window restored by the system is not a new show, so none of the setup below runs for it.
    if (event->spontaneous()) {
        return;
    }
    QMainWindow* picker = host_.PickerWindow();
    // The native window may not exist yet, in which case the transient parent and the
    // task-switcher hint are skipped for this show.
    if (windowHandle() != nullptr) {
        // Before it is mapped, so that the window manager keeps it with the
        // picker and out of the task switcher.
        windowHandle()->setTransientParent(picker->windowHandle());
        KeepOutOfTaskSwitcher(windowHandle());
    }
    // The height follows the picker's central widget on each show, so both windows line up even
    // after the picker has changed height.
    const int height = picker->centralWidget()->height();
    PanelBase->setFixedSize(PanelBaseWidth, height);
    setFixedSize(sizeHint());
    // Runs on the first show only. Favourites are checked before LoadFavorites, which returns
    // early unless they are checked, and the scan appends the list-file items below the menu's
    // separator.
    if (!shownOnce_) {
        SetTestFont(host_.Session().testFontColor);
        SetTestBack(host_.Session().testBackColor);
        host_.Action(ActionId::ActionSubFavorite)->setChecked(true);
        LoadFavorites();
        UpdateListControls();
        ScanColorListFiles();
        shownOnce_ = true;
    }
    // The cursor sample is redrawn from the session on every show.
    ShowCursorSample();
    // The base colour follows the picker's current colour only while the favourites are shown.
    if (host_.Action(ActionId::ActionSubFavorite)->isChecked()) {
        SetBaseColor(host_.CurrentColor());
    }
}

void TForm2::closeEvent(QCloseEvent* event) {
    // Closing unchecks the action that shows this window, so that action's checked state tracks
    // whether the window is open.
    host_.Action(ActionId::ActionOptionSub)->setChecked(false);
    QMainWindow::closeEvent(event);
}

void TForm2::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A window manager may still offer a minimise button: the option window
    // does not go alone, the application does (the picker takes it along).
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Deferred so the state change finishes first; the checks run again at that point, because
        // the window may have been restored in the meantime.
        QTimer::singleShot(0, this, [this] {
            const QWidget* picker = host_.PickerWindow();
            if (isMinimized() && !picker->isMinimized() && picker->isVisible()) {
                host_.Action(ActionId::ActionEditMinimize)->trigger();
            }
        });
    }
}

QString TForm2::FavoritesReadPath() const {
    // The per-user copy once it exists; until then the file beside the program.
    const QFileInfo own(favorites_.write);
    // A dangling symbolic link counts as the per-user copy, because isSymLink is true even where
    // exists() is false; an empty beside path also selects the write path.
    return own.exists() || own.isSymLink() || favorites_.beside.isEmpty() ? favorites_.write
                                                                          : favorites_.beside;
}

void TForm2::LoadFavorites() {
    if (!host_.Action(ActionId::ActionSubFavorite)->isChecked()) {
        return;
    }
    // No list file is current any more, so SetListMode's menu update unchecks every list-file
    // item.
    CurrentListFile = -1;
    if (unsavedFavorites_) {
        // The user's latest favourites are those the disk did not take yet.
        model_->SetLines(ColorLines::FromFileText(*unsavedFavorites_));
        // Text held in memory is the user's own list, so the view is not locked even if the last
        // read was refused.
        favoritesLocked_ = false;
    } else {
        const QString path = FavoritesReadPath();
        FileRead read = ReadKolviFile(path, NoSizeLimit);
        // Only a refused read locks the list. Whatever bytes came back, possibly none, are still
        // shown.
        favoritesLocked_ = read.outcome == FileRead::Outcome::Refused;
        if (favoritesLocked_) {
            TellReadProblem(path, read.problem);
        }
        model_->SetLines(ColorLines::FromFileText(std::move(read.bytes)));
    }
    setWindowTitle(tr("Option - [お気に入り]"));
    SetListMode(ListMode::Favorites);
}

void TForm2::LoadHistory() {
    if (!host_.Action(ActionId::ActionSubRecent)->isChecked()) {
        return;
    }
    CurrentListFile = -1;
    // The history lines are copied from the session, so edits to the view do not reach it.
    model_->SetLines(ColorLines::FromLines(host_.Session().history.Lines()));
    setWindowTitle(tr("Option - [出力履歴]"));
    SetListMode(ListMode::History);
}

FileProblem TForm2::WriteFavoritesFile(std::string_view bytes) const {
    // The folder is created first; mkpath's result is not checked, and a failure shows up as the
    // problem ReplaceKolviFile returns.
    QDir().mkpath(QFileInfo(favorites_.write).absolutePath());
    return ReplaceKolviFile(favorites_.write, bytes);
}

void TForm2::SaveFavorites() {
    // Saves the list as it is on screen; success clears both the pending text and the last reason,
    // so a later failure is reported again.
    std::string text = model_->Lines().FileText();
    const FileProblem problem = WriteFavoritesFile(text);
    if (!problem) {
        unsavedFavorites_.reset();
        lastSaveProblem_.clear();
        return;
    }
    // The list on screen stays as edited and is kept for the next try. Told
    // once for each new reason, without holding the user up.
    unsavedFavorites_ = std::move(text);
    const QString reason = FileProblemText(problem);
    // Repeated failures for the same reason give a single notice; for example, two saves refused
    // for the same reason in a row are told only once.
    if (reason == lastSaveProblem_) {
        return;
    }
    lastSaveProblem_ = reason;
    Tell(SaveProblemText(problem) +
         (problem.Lasting() ? tr("\nこの場所にはファイルを保存できません。一覧の変更は画面上に"
                                 "だけ残ります。")
                            : tr("\n次の変更のときと終了するときに、もう一度保存します。")));
}

// True when nothing is pending or the pending text was written. Otherwise a modal notice over the
// picker says the changes are lost, and the result is false.
bool TForm2::SaveUnsavedFavorites() {
    if (!unsavedFavorites_) {
        return true;
    }
    const FileProblem problem = WriteFavoritesFile(*unsavedFavorites_);
    if (!problem) {
        unsavedFavorites_.reset();
        return true;
    }
    NoticeBox(host_.PickerWindow(),
              SaveProblemText(problem) + tr("\nこの実行でのお気に入りの変更は失われます。"))
        ->exec();
    return false;
}

QString TForm2::SaveProblemText(const FileProblem& problem) const {
    return tr("お気に入りを %1 に保存できませんでした: %2")
        .arg(QDir::toNativeSeparators(favorites_.write), FileProblemText(problem));
}

void TForm2::TellReadProblem(const QString& path, const FileProblem& problem) {
    // Path and reason together form the key, so the same file failing the same way is told only
    // once in a row.
    const QString text = QDir::toNativeSeparators(path) + FileProblemText(problem);
    if (text == lastReadProblem_) {
        return;
    }
    lastReadProblem_ = text;
    Tell(tr("%1 を読み込めませんでした: %2\n"
            "この一覧は表示するだけで、変更も保存もしません。")
             .arg(QDir::toNativeSeparators(path), FileProblemText(problem)));
}

void TForm2::Tell(const QString& text) {
    QMessageBox* box = NoticeBox(this, text);
    // The notice does not block: it is shown, and the method returns at once.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool TForm2::FavoritesEditable() const {
    // True only while the favourites are shown and their file was not refused.
    return host_.Action(ActionId::ActionSubFavorite)->isChecked() && !favoritesLocked_;
}

void TForm2::UpdateListControls() {
    // Skipped while the option window's action is unchecked, which closeEvent ensures whenever the
    // window is closed.
    if (!host_.Action(ActionId::ActionOptionSub)->isChecked()) {
        return;
    }
    const bool selected = ListBoxColorList->SelectedRow() >= 0;
    // The editing buttons show only with the favourites; an unread file is not edited.
    const bool editable = !favoritesLocked_;
    for (QPushButton* button : {ButtonSubEdit, ButtonSubDelete, ButtonSubUp, ButtonSubDown}) {
        button->setEnabled(selected && editable);
    }
    // Copying needs only a selection, so it stays enabled in the history and in list files.
    PopupMenuColorList->findChild<QAction*>("MenuColorToClipboard")->setEnabled(selected);
    for (const char* name : {"MenuColorListDelete", "MenuColorListUp", "MenuColorListDown"}) {
        PopupMenuColorList->findChild<QAction*>(QString::fromLatin1(name))
            ->setEnabled(selected && editable);
    }
    // Adding needs a non-empty name as well as an editable list.
    ButtonSubAdd->setEnabled(!EditColorName->text().isEmpty() && editable);
}

void TForm2::ScanColorListFiles() {
    // The list is cleared, but the menu items are only appended; the first show runs the scan
    // once.
    ColorListFiles.clear();
    std::vector<std::string> found;
    for (const QString& folder : colorFolders_) {
        // Folder paths become bytes in the local file-name encoding, and each found path is that
        // folder, then "/", then the name.
        const std::string bytes = QFile::encodeName(folder).toStdString();
        for (const std::string& name : ColorListFileNames(ListFolder(bytes))) {
            found.push_back(bytes + "/" + name);
        }
    }
    // Both folders sorted together, by file name ignoring case.
    const auto fileName = [](const std::string& path) {
        // With no "/" in the path, rfind gives npos and npos + 1 wraps to 0, so the whole path is
        // taken as the name.
        return LowerCaseAscii(path.substr(path.rfind('/') + 1));
    };
    // A stable sort keeps names that are equal apart from case in the order found, the earlier
    // folder first.
    std::stable_sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) {
        return fileName(a) < fileName(b);
    });
    ColorListFiles = std::move(found);
    // Radio items of one group with お気に入り and 出力履歴.
    QActionGroup* lists = host_.Action(ActionId::ActionSubFavorite)->actionGroup();
    for (int i = 0; i < static_cast<int>(ColorListFiles.size()); ++i) {
        QAction* item = MenuSub->addAction(QString());
        item->setObjectName(QStringLiteral("MenuSubColorsList%1").arg(i));
        item->setCheckable(true);
        lists->addAction(item);
        // Each item captures its own index into ColorListFiles.
        connect(item, &QAction::triggered, this, [this, i] { OpenColorListFile(i); });
        colorFileItems_.push_back(item);
    }
    UpdateColorListMenu();
}

void TForm2::UpdateColorListMenu() {
    const QFontMetrics metrics(MenuSub->font());
    for (int i = 0; i < static_cast<int>(colorFileItems_.size()); ++i) {
        const QString title = QString::fromStdString(
            AnsiToUtf8(ColorListTitle(ColorListFiles[static_cast<std::size_t>(i)])));
        // A long name is cut in its middle (the caption keeps it whole); an
        // "&" of the name is no access key.
        const QString shown = metrics.elidedText(title, Qt::ElideMiddle,
                                                 metrics.averageCharWidth() * MenuItemCharacters);
        QAction* item = colorFileItems_[static_cast<std::size_t>(i)];
        // Each "&" in the name is doubled so that Qt shows it as text; the prefix from
        // ColorListAccel is left as it is.
        item->setText(QString::fromStdString(ColorListAccel(i)) +
                      QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The checkmark follows CurrentListFile; -1 leaves every list-file item unchecked.
        item->setChecked(CurrentListFile == i);
    }
}

void TForm2::OpenColorListFile(int index) {
    // A refused read is reported but the list is still shown, which has no effect on
    // favoritesLocked_; in list-file mode the editing controls are hidden anyway.
    CurrentListFile = index;
    const std::string& path = ColorListFiles[static_cast<std::size_t>(index)];
    FileRead read = ReadKolviFile(path, NoSizeLimit);
    if (read.outcome == FileRead::Outcome::Refused) {
        TellReadProblem(QFile::decodeName(path.c_str()), read.problem);
    }
    model_->SetLines(ColorLines::FromFileText(std::move(read.bytes)));
    const QString title = QString::fromStdString(AnsiToUtf8(ColorListTitle(path)));
    setWindowTitle(QStringLiteral("Option - [%1]").arg(title));
    SetListMode(ListMode::ListFile);
}

void TForm2::SetListMode(ListMode mode) {
    listMode_ = mode;
    // The favourites and history actions are checked only for their own modes; a list file's own
    // item is checked by UpdateColorListMenu.
    host_.Action(ActionId::ActionSubFavorite)->setChecked(mode == ListMode::Favorites);
    host_.Action(ActionId::ActionSubRecent)->setChecked(mode == ListMode::History);
    UpdateColorListMenu();
    const bool favorites = host_.Action(ActionId::ActionSubFavorite)->isChecked();
    for (ActionId id : {ActionId::ActionSubEdit, ActionId::ActionSubAdd, ActionId::ActionSubDelete,
                        ActionId::ActionSubUp, ActionId::ActionSubDown}) {
        // The editing actions and buttons are visible only with the favourites, which also hides
        // their popup items through the visibleChanged connection.
        host_.Action(id)->setVisible(favorites);
    }
    for (QPushButton* button :
         {ButtonSubEdit, ButtonSubAdd, ButtonSubDelete, ButtonSubUp, ButtonSubDown}) {
        button->setVisible(favorites);
    }
    // The name field is editable only for favourites that were read without a refusal.
    EditColorName->setReadOnly(!favorites || favoritesLocked_);
}

void TForm2::ListBoxColorListClick() {
    // The controls are updated first, so clearing the selection still disables the selection-bound
    // commands.
    UpdateListControls();
    const int row = ListBoxColorList->SelectedRow();
    if (row < 0) {
        return;
    }
    const std::string_view line = model_->Lines()[static_cast<std::size_t>(row)];
    // A line too short to hold a colour leaves the base colour and the name field as they were.
    if (line.size() < ColorListMinimumLine) {
        return;
    }
    SetBaseColor(ColorListLineColor(line));
    // Laying out a name of a megabyte takes long: the field shows as much as
    // its row does, and the whole name once the user goes to edit it.
    const std::string_view bytes = ColorListLineName(line);
    // At most ColorListShownName characters are decoded; a name of 5000 characters shows its first
    // 1024 and keeps all its bytes in cutName_.
    const AnsiPrefix name = AnsiToUtf8Prefix(bytes, ColorListShownName);
    const QString shown = QString::fromStdString(name.utf8);
    // Cleared before anything else, so a long name from an earlier row can never be restored into
    // this one.
    cutName_.reset();
    if (name.cut) {
        cutName_ = std::string(bytes);
        cutNameShown_ = shown;
    }
    // The text is set only when it differs, so the second run from the other selection signal
    // leaves the field as it is.
    if (EditColorName->text() != shown) {
        EditColorName->setText(shown);
    }
    // A field that already has the focus gets no new FocusIn, so the whole name is shown here
    // instead.
    if (EditColorName->hasFocus()) {
        ShowWholeName();
    }
    // The start of a long name, as its row shows it.
    EditColorName->setCursorPosition(0);
}

void TForm2::ShowWholeName() {
    // Acts only while the field still shows exactly the cut start; once the user has typed, the
    // typed text stays.
    if (!cutName_ || EditColorName->text() != cutNameShown_) {
        return;
    }
    // The bytes are moved out and cleared, so the whole name is put in the field only once;
    // NameBytes then matches it against the row's bytes.
    const std::string whole = std::move(*cutName_);
    cutName_.reset();
    EditColorName->setText(QString::fromStdString(AnsiToUtf8(whole)));
    EditColorName->setCursorPosition(0);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditColorName && event->type() == QEvent::FocusIn) {
        ShowWholeName();
    }
    // The event is always passed on; the filter only observes it.
    return QWidget::eventFilter(watched, event);
}

void TForm2::ImageCursorColorMouseDown(QPoint at) {
    const std::optional<QImage>& sample = host_.Session().cursorSample;
    if (!sample) {
        return;
    }
    // A click at (9, 13) reads sample pixel (2, 3); a point past the last block is clamped to the
    // last row or column.
    const QRgb pixel = sample->pixel(std::clamp(at.x() / CursorBlock, 0, sample->width() - 1),
                                     std::clamp(at.y() / CursorBlock, 0, sample->height() - 1));
    // Only the red, green and blue channels are used; alpha is dropped.
    host_.SetColor(MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

void TForm2::ShowCursorSample() {
    const std::optional<QImage>& sample = host_.Session().cursorSample;
    if (!sample || sample->isNull()) {
        return;
    }
    // Each sampled pixel a block of whole device pixels, as the click reads it.
    const DeviceScale scale(devicePixelRatioF());
    ImageCursorColor->SetPixelScale(scale);
    QImage shown(scale.Size(sample->width() * CursorBlock),
                 scale.Size(sample->height() * CursorBlock), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        // The min keeps rounding at the far edge from reading past the sample's last row, and
        // likewise for the last column below.
        const int row = std::min(scale.Logical(y) / CursorBlock, sample->height() - 1);
        for (int x = 0; x < shown.width(); ++x) {
            const int column = std::min(scale.Logical(x) / CursorBlock, sample->width() - 1);
            shown.setPixel(x, y, sample->pixel(column, row));
        }
    }
    // With the ratio set on the image, it is drawn at its logical size of CursorBlock times the
    // sample size.
    shown.setDevicePixelRatio(scale.Ratio());
    ImageCursorColor->SetImage(shown);
}

} // namespace kolvi
