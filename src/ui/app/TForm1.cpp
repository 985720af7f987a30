// SPDX-License-Identifier: MIT
#include "ui/app/TForm1.h"

#include "core/color/ColorCode.h"
#include "ui/app/XpmImage.h"
#include "ui/common/ActionRegistry.h"
#include "ui/common/ApplicationWindows.h"
#include "ui/common/QtColor.h"
#include "ui/common/ShortcutDispatcher.h"
#include "ui/common/TKNAction.h"
#include "ui/common/UserNotice.h"
#include "ui/common/WindowDocking.h"
#include "ui/controls/TKNComboBox.h"
#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/controls/TKNSpinEdit.h"
#include "ui/lists/TForm2.h"
#include "ui/platform/Platform.h"
#include "ui/platform/SystemColors.h"
#include "ui/ruler/TForm3.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWindowStateChangeEvent>

// Resources live in the static UI library; the linker keeps them only when asked.
static void InitResources() {
    // Q_INIT_RESOURCE must be used outside any namespace, hence this global helper. The
    // constructor calls it before the first ":/" image is read.
    Q_INIT_RESOURCE(kolvi);
}

namespace kolvi {

namespace {

// The window's initial position, set before the saved settings are applied.
constexpr int DesignLeft = 189;
constexpr int DesignTop = 113;
// The panel's width stays fixed. This height is only a start: LayoutWindow replaces it with one
// measured from the code box.
constexpr int PanelBaseWidth = 360;
constexpr int PanelBaseHeight = 305;
// Pending input runs inside a render only once it has taken this long, so a fast
// render never pays for pumping the event queue after each of its rows.
constexpr qint64 RenderPumpAfterMs = 8;

// The QImage borrows the bitmap's bytes without copying them, so it stays valid only while the
// bitmap lives and is unchanged. The stride is passed so that row padding is skipped.
QImage WrapBitmap(const Bitmap24& bitmap) {
    return QImage(bitmap.Bytes(), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
}

} // namespace

// The steps run in dependency order. Actions come before the dispatcher and window manager that
// use them, and controls and menus before the settings that set them. Command-line options follow
// the settings so that they win. The sibling windows come last, once the settings path and the
// picker's colour are known.
TForm1::TForm1(std::vector<std::string> arguments, std::unique_ptr<InstanceChannel> instance,
               SettingsFiles settings)
    : QMainWindow(nullptr), picker_(*this), instance_(std::move(instance)),
      settings_(std::move(settings)), arguments_(std::move(arguments)) {
    InitResources();
    setObjectName("Form1");
    setWindowTitle(QApplication::applicationName());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    actions_ = new ActionRegistry(this);
    qApp->installEventFilter(new ShortcutDispatcher({&actions_->Main(), &actions_->Ruler()}, this));
    windows_ = new ApplicationWindows(
        this, [this] { return Action(ActionId::ActionOptionMinimizeHide)->isChecked(); }, this);
    connect(windows_, &ApplicationWindows::TrayIconClicked, this, &TForm1::WMTrayNotify);
    CreateControls();
    CreateMenus();
    move(DesignLeft, DesignTop);
    ApplySettings(settings_.Load());
    if (settings_.HasReadProblem()) {
        // Queued so that the notice opens once the event loop runs, with the window up, and not
        // during construction.
        QTimer::singleShot(0, this, [this] { settings_.TellReadProblem(this); });
    }
    for (const std::string& argument : arguments_) {
        SetCommandLineOption(argument);
    }
    LayoutWindow();
    SetStayOnTop(this, Action(ActionId::ActionOptionStayOnTop)->isChecked());
    actions_->EnableForMode(false);
    ConnectInput();
    ConnectCodes();
    ConnectActionHandlers();

    // Arguments sent by another instance land here and are handled by WMCopyData.
    instance_->onArguments = [this](const std::vector<std::string>& records) {
        WMCopyData(records);
    };
    // Takes or drops the single-instance lock according to the Mutex option, which the settings
    // and arguments have set by now.
    UpdateInstanceLock();

    ApplyMode();
    // The start colour becomes both the current colour and the lower swatch it is compared with.
    SetColor(startColor_);
    PanelBeforeColor->SetColor(ToQColor(startColor_));

    // SetCurrentColor above ran before these windows existed, which PropagateColor allows for.
    CreateSiblingWindows();
}

void TForm1::CreateSiblingWindows() {
    // Favourites and a Colors folder beside the settings (the program's folder,
    // or the per-user one of an installed kolvi); list files from both folders.
    const QDir settingsFolder = QFileInfo(settings_.Files().write).absoluteDir();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    std::vector<QString> colorFolders{programFolder.filePath(QStringLiteral("Colors"))};
    // When the settings live in the program folder, only one Colors folder is listed, so no list
    // appears twice.
    if (settingsFolder != programFolder) {
        colorFolders.push_back(settingsFolder.filePath(QStringLiteral("Colors")));
    }
    const QString favorites = QStringLiteral("favorite.dat");
    // The favourites file beside the settings comes first; the one in the program folder comes
    // second.
    form2_ = std::make_unique<TForm2>(
        *this,
        FavoritesFiles{settingsFolder.filePath(favorites), programFolder.filePath(favorites)},
        std::move(colorFolders));
    windows_->SetOptionWindow(form2_.get());
    docking_ = new WindowDocking(this, form2_.get(), this);

    form3_ = std::make_unique<TForm3>(*this);
    windows_->SetRulerWindow(form3_.get());
    // The ruler starts on the main colour and is given the picker's current colour at once.
    ActionRulerMainColorExecute();
    form3_->SetMainColor(picker_.CurrentColor());
    // The ruler's title follows the application's activity, whichever of its windows has focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                form3_->SetTitleActive(state == Qt::ApplicationActive);
            });
}

TForm1::~TForm1() {
    // Children die after this object; their last signals must not reach it.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
    // The filters on the code box and its edit line are removed, so events during teardown no
    // longer reach this object.
    ComboBoxMainColor->removeEventFilter(this);
    ComboBoxMainColor->lineEdit()->removeEventFilter(this);
    windows_->SetTrayIcon(false);
    // The lock is released only when the Mutex option had it taken.
    if (Action(ActionId::ActionOptionMutex)->isChecked()) {
        instance_->SetLocked(false);
    }
}

TKNAction* TForm1::Action(ActionId id) const {
    return actions_->Action(id);
}

void TForm1::CreateControls() {
    PanelBase = new QWidget(this);
    PanelBase->setObjectName("PanelBase");
    PanelBase->setFixedSize(PanelBaseWidth, PanelBaseHeight);
    setCentralWidget(PanelBase);

    auto* line = new TKNPanel("PanelHR1", TKNPanel::Bevel::Lowered, PanelBase);
    line->setGeometry(0, 0, PanelBaseWidth, 2);

    PanelMainImage = new TKNPanel("PanelMainImage", TKNPanel::Bevel::Lowered, PanelBase);
    PanelMainImage->setGeometry(8, 10, 258, 258);
    ImageMainImage = new TKNImage("ImageMainImage", PanelMainImage);
    ImageMainImage->setGeometry(1, 1, FieldSize, FieldSize);
    ImageMainImage->setCursor(
        QCursor(QPixmap::fromImage(XpmImage(":/colorpicker-cursor.xpm")), 15, 15));

    PanelBaseImage = new TKNPanel("PanelBaseImage", TKNPanel::Bevel::Lowered, PanelBase);
    PanelBaseImage->setGeometry(328, 11, 18, 255);
    ImageBaseImage = new TKNImage("ImageBaseImage", PanelBaseImage);
    ImageBaseImage->setGeometry(1, 1, StripWidth, StripHeight);
    ImageBaseSlider = new TKNImage("ImageBaseSlider", PanelBase);
    ImageBaseSlider->setGeometry(346, 7, SliderWidth, SliderHeight);

    PanelBaseColor = new TKNPanel("PanelBaseColor", TKNPanel::Bevel::Lowered, PanelBase);
    PanelBaseColor->setGeometry(288, 10, 32, 17);

    ImageMerlin = new TKNImage("ImageMerlin", PanelBase);
    ImageMerlin->setGeometry(288, 34, 32, 32);
    ImageMerlin->SetImage(XpmImage(":/merlin.xpm"));
    ImageMerlin->hide();

    // Each channel gets a label and a spin edit, each row 24 pixels below the last, taking at most
    // three digits up to 255.
    const char* labels[] = {"R", "G", "B"};
    TKNSpinEdit** editFields[] = {&EditR, &EditG, &EditB};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(labels[i], PanelBase);
        label->setObjectName(QStringLiteral("Label") + labels[i]);
        label->move(270, 158 + 24 * i);
        label->adjustSize();
        auto* spin = new TKNSpinEdit(QStringLiteral("Edit") + labels[i], PanelBase);
        spin->setGeometry(280, 154 + 24 * i, 41, 20);
        spin->setMaxLength(3);
        spin->SetFMaxValue(255);
        *editFields[i] = spin;
    }

    // The current colour sits above the start colour, in one framed 32 by 32 square.
    auto* swatches = new TKNPanel("PanelTest", TKNPanel::Bevel::Lowered, PanelBase);
    swatches->setGeometry(272, 235, 32, 32);
    PanelMainColor = new TKNPanel("PanelMainColor", TKNPanel::Bevel::None, swatches);
    PanelMainColor->setGeometry(1, 1, 30, 15);
    PanelBeforeColor = new TKNPanel("PanelBeforeColor", TKNPanel::Bevel::None, swatches);
    PanelBeforeColor->setGeometry(1, 16, 30, 15);

    ButtonColorPaste = new QPushButton(QStringLiteral("&In"), PanelBase);
    ButtonColorPaste->setObjectName("ButtonColorPaste");
    ButtonColorPaste->setGeometry(159, 274, 41, 21);

    ComboBoxMainColor = new TKNComboBox("ComboBoxMainColor", PanelBase);
    ComboBoxMainColor->setEditable(true);
    ComboBoxMainColor->setInsertPolicy(QComboBox::NoInsert);
    // Completing a code from the entries would rewrite what is being typed.
    ComboBoxMainColor->setCompleter(nullptr);
    QFont codeFont(QStringLiteral("Terminal"));
    codeFont.setPixelSize(13);
    ComboBoxMainColor->setFont(codeFont);
    // RefreshColorCodes rewrites these three entries with the current colour's codes, index by
    // index.
    ComboBoxMainColor->addItems({"#RRGGBB", "RRGGBB", "0x00GGBBRR"});
    // Uses the combo's own height, which LayoutWindow later copies to both buttons.
    ComboBoxMainColor->setGeometry(207, 274, 97, ComboBoxMainColor->sizeHint().height());

    ButtonColorCopy = new QPushButton(QStringLiteral("&Out"), PanelBase);
    ButtonColorCopy->setObjectName("ButtonColorCopy");
    ButtonColorCopy->setGeometry(311, 274, 41, 21);
    // Alt+O belongs to the menu "設定(&O)": menu access keys come before a button's.
    ButtonColorCopy->setShortcut(QKeySequence());

    setTabOrder(ComboBoxMainColor, ButtonColorCopy);
    ComboBoxMainColor->setFocus();
}

void TForm1::LayoutWindow() {
    // With the combo at y 274 and 22 pixels high, the panel becomes 274 + 22 + 8 = 304 high, so
    // the bottom margin equals the field's left offset.
    const int comboHeight = ComboBoxMainColor->height();
    ButtonColorPaste->setFixedHeight(comboHeight);
    ButtonColorCopy->setFixedHeight(comboHeight);
    PanelBase->setFixedSize(PanelBaseWidth,
                            ComboBoxMainColor->y() + comboHeight + PanelMainImage->x());
    // Fixed to its size hint, so the window cannot be resized.
    setFixedSize(sizeHint());
}

// Returns whether the argument was one of the three options; anything else is left to the caller.
// -o only ever turns the option on.
bool TForm1::SetCommandLineOption(const std::string& argument) {
    if (argument == "-o") {
        Action(ActionId::ActionOptionSub)->setChecked(true);
    } else if (argument == "-p") {
        Action(ActionId::ActionOptionRulerRun)->setChecked(false);
    } else if (argument == "-r") {
        Action(ActionId::ActionOptionRulerRun)->setChecked(true);
    } else {
        return false;
    }
    return true;
}

void TForm1::UpdateInstanceLock() {
    // A false return means the lock could not be set as asked. The error goes both to stderr and
    // to a box.
    if (!instance_->SetLocked(Action(ActionId::ActionOptionMutex)->isChecked())) {
        TellOnStderr(QStringLiteral("[ERROR] : CreateMutex"));
        QMessageBox::critical(this, QApplication::applicationName(),
                              QStringLiteral("[ERROR] : CreateMutex"));
    }
}

void TForm1::WMCopyData(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (SetCommandLineOption(argument)) {
            // A running window must also act on the change: show the option window, or switch
            // between picker and ruler.
            if (argument == "-o") {
                SyncOptionWindow();
            } else if (argument == "-r") {
                ActionEditRulerExecute(); // only when the picker is shown
            } else if (argument == "-p") {
                ActionRulerPickerExecute(); // only when the ruler is shown
            }
        } else if (argument == "-restore") {
            windows_->Restore();
        }
    }
    // Once for all that came together: a burst must not raise the window
    // thousands of times.
    windows_->Activate();
}

void TForm1::ApplyMode() {
    // Exactly one mode action ends up checked, matching the picker's mode, before the picker
    // applies it.
    Action(ActionId::ActionOptionMainMode0)->setChecked(picker_.PickerMode() == FullColorMode);
    Action(ActionId::ActionOptionMainMode1)->setChecked(picker_.PickerMode() == WebSafeMode);
    Action(ActionId::ActionOptionMainMode2)->setChecked(picker_.PickerMode() == Colors256Mode);
    picker_.ApplyMode();
}

void TForm1::ActionOptionMainModeExecute(PickerModes mode) {
    picker_.SetPickerMode(mode);
    ApplyMode();
}

void TForm1::ActionOptionMainMode0Execute() {
    ActionOptionMainModeExecute(FullColorMode);
}

void TForm1::ActionOptionMainMode1Execute() {
    ActionOptionMainModeExecute(WebSafeMode);
}

void TForm1::ActionOptionMainMode2Execute() {
    ActionOptionMainModeExecute(Colors256Mode);
}

void TForm1::SetCurrentColor(TColor color) {
    PanelMainColor->SetColor(ToQColor(color));
    PropagateColor();
    const RGB rgb = SplitRGB(color);
    // The flag stays set while the three edits are written, so a nested call made during that time
    // leaves them alone.
    if (!EditsUpdating) {
        EditsUpdating = true;
        EditR->SetFValue(rgb.r);
        EditG->SetFValue(rgb.g);
        EditB->SetFValue(rgb.b);
        EditsUpdating = false;
    }
    // Rewriting the entry on show also rewrites the edit line: a code being
    // typed must survive both steps.
    QLineEdit* edit = ComboBoxMainColor->lineEdit();
    // Text and cursor are saved before the entries change. They are put back under a signal
    // blocker, so restoring them emits no text-change signals.
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    RefreshColorCodes(color);
    if (CodeTyping) {
        if (edit->text() != typed) {
            const QSignalBlocker blocker(edit);
            edit->setText(typed);
            edit->setCursorPosition(cursor);
        }
    } else {
        // When no code is being typed, the edit line shows the entry whose index is the chosen
        // notation.
        ComboBoxMainColor->setEditText(
            ComboBoxMainColor->itemText(static_cast<int>(session_.notation)));
    }
}

void TForm1::PropagateColor() {
    // Either window may not exist yet, because the constructor sets the colour before
    // CreateSiblingWindows.
    if (form2_ != nullptr) {
        form2_->PickerColorChanged(picker_.CurrentColor());
    }
    if (form3_ != nullptr) {
        form3_->SetMainColor(picker_.CurrentColor());
    }
}

void TForm1::RefreshColorCodes(TColor color) {
    const std::array<std::string, 3> entries = ColorCodeEntries(color);
    // Lower case changes only the shown text, not the codes ColorCodeEntries returns.
    const bool lowerCase = Action(ActionId::ActionOptionLowerCase)->isChecked();
    for (int i = 0; i < 3; ++i) {
        const QString entry = QString::fromStdString(entries[static_cast<std::size_t>(i)]);
        ComboBoxMainColor->setItemText(i, lowerCase ? entry.toLower() : entry);
    }
}

void TForm1::CurrentColorSet(TColor color) {
    SetCurrentColor(color);
}

void TForm1::BaseColorSet(TColor color) {
    PanelBaseColor->SetColor(ToQColor(color));
}

// At a ratio of 1 the logical bitmap is shown as it is, without copying. Otherwise it is expanded
// into the caller's device buffer, which must outlive the image. The ratio set on the image makes
// it draw at its logical size: at a ratio of 2, a buffer 100 pixels wide draws 50 wide.
QImage TForm1::DeviceImage(const Bitmap24& logical, Bitmap24& device) const {
    const DeviceScale& scale = picker_.Scale();
    if (scale.Ratio() == 1.0) {
        return WrapBitmap(logical);
    }
    ExpandToDevice(logical, scale, device);
    QImage image = WrapBitmap(device);
    image.setDevicePixelRatio(scale.Ratio());
    return image;
}

void TForm1::ApplyPixelRatio() {
    const double ratio = devicePixelRatioF();
    // Nothing is redrawn when the ratio has not changed.
    if (ratio == picker_.Scale().Ratio()) {
        return;
    }
    picker_.SetPixelRatio(ratio);
    // All three images take the new scale, then the field and the strip are rendered again at it.
    for (TKNImage* image : {ImageMainImage, ImageBaseImage, ImageBaseSlider}) {
        image->SetPixelScale(picker_.Scale());
    }
    FieldImageChanged();
    StripImageChanged();
}

void TForm1::FieldImageChanged() {
    // A copy: a render that lets input run between its rows keeps the finished
    // image on screen until it is done.
    ImageMainImage->SetImage(DeviceImage(picker_.FieldBitmap(), fieldDevice_).copy());
}

void TForm1::MarkerPlaced() {
    // The marker's pixels are turned into Qt points and drawn as an overlay on the field, in the
    // marker pen's colour.
    std::vector<QPoint> ring;
    ring.reserve(picker_.MarkerPixels().size());
    for (const Point& p : picker_.MarkerPixels()) {
        ring.emplace_back(p.x, p.y);
    }
    ImageMainImage->SetOverlay(std::move(ring), ToQColor(picker_.MarkerPen()));
}

void TForm1::StripImageChanged() {
    // Unlike the field image, the strip is shown without a copy.
    ImageBaseImage->SetImage(DeviceImage(picker_.StripBitmap(), stripDevice_));
}

void TForm1::SliderImageChanged() {
    // Drawn in device pixels already.
    QImage slider = WrapBitmap(picker_.SliderImage());
    // The ratio only gives Qt the image's logical size; no expansion is done here.
    slider.setDevicePixelRatio(picker_.Scale().Ratio());
    ImageBaseSlider->SetImage(slider);
}

void TForm1::FieldRowRendered(int row) {
    // Row 0 or 1 starts the clock for a new render. After that, pending input runs each time 8 ms
    // have passed since the last run. Rows of 1 ms each pump about every eighth row, and a render
    // that finishes within 8 ms never pumps.
    if (row <= 1) {
        renderClock_.start();
    } else if (renderClock_.elapsed() >= RenderPumpAfterMs) {
        QApplication::processEvents();
        renderClock_.restart();
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // The option window goes and comes back with the picker.
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Minimising hides the option window along with the picker and tells the window manager.
        // Leaving the minimised state shows the option window again, as the options say.
        if (isMinimized()) {
            if (form2_ != nullptr) {
                form2_->hide();
            }
            windows_->FrontWindowMinimized();
        } else if (change->oldState() & Qt::WindowMinimized) {
            SyncOptionWindow();
        }
    }
    // The system colour table is rebuilt from the new palette, then the slider and the ruler's
    // colours are redrawn.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        RefreshSystemColors(QApplication::palette());
        picker_.DrawSlider();
        if (form3_ != nullptr) {
            form3_->RefreshColors();
        }
    }
    // The base class still receives every event, whether it was handled here or not.
    QMainWindow::changeEvent(event);
}

} // namespace kolvi
