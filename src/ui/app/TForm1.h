// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorPicker.h"
#include "core/shell/Settings.h"
#include "ui/app/SettingsStore.h"
#include "ui/common/PickerHost.h"
#include "ui/common/PickerSession.h"
#include "ui/platform/ScreenSampler.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;

namespace kolvi {

class ActionRegistry;
class InstanceChannel;
class TKNComboBox;
class TKNImage;
class TKNPanel;
class TKNSpinEdit;
class TForm2;
class TForm3;
class WindowDocking;

// The colour picker window: owner of the picker state, the commands, the
// session kept for the other windows and the instance lock. The algorithms
// live in ColorPicker; this class shows them. The option window and the ruler
// reach it only as their PickerHost.
class TForm1 : public QMainWindow, public PickerHost, private PickerListener {
    Q_OBJECT

  public:
    // The settings are read from `settings.read` now and written to
    // `settings.write` when the window closes.
    TForm1(std::vector<std::string> arguments, std::unique_ptr<InstanceChannel> instance,
           SettingsFiles settings);
    ~TForm1() override;

    // PickerHost
    TKNAction* Action(ActionId id) const override;
    TColor CurrentColor() const override { return picker_.CurrentColor(); }
    void SetColor(TColor color) override { picker_.SetColor(color); }
    PickerSession& Session() override { return session_; }
    ApplicationWindows& Windows() override { return *windows_; }
    QMainWindow* PickerWindow() override { return this; }

    const ColorPicker& Picker() const { return picker_; }
    void SetColorRGB(int r, int g, int b) { picker_.SetColorRGB(r, g, b); }
    ActionRegistry& Actions() const { return *actions_; }
    TForm2& OptionWindow() const { return *form2_; }
    TForm3& RulerWindow() const { return *form3_; }

    // The first show: the picker, or only the ruler when kolvi starts in ruler mode.
    void ShowAtStart();
    // Forwarded arguments that arrived together, applied in order; then the
    // front window comes forward once.
    void WMCopyData(const std::vector<std::string>& arguments);
    // A click on the tray icon.
    void WMTrayNotify();
    // False once a close could keep the settings nowhere (the user was told).
    bool SettingsSaved() const { return settings_.Saved(); }

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void CreateSiblingWindows();
    // Each action to its handler (TForm1Actions.cpp).
    void ConnectActionHandlers();
    void ConnectInput();
    void ConnectCodes();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void LayoutWindow();
    // "-o", "-p" or "-r": sets its option; false for any other argument.
    bool SetCommandLineOption(const std::string& argument);
    void UpdateInstanceLock();

    // The values of the settings file (TForm1Settings.cpp).
    struct WindowSetting;
    static std::span<const WindowSetting> WindowSettings();
    SettingValue SettingOf(SettingTarget target) const;
    void ApplySetting(SettingTarget target, const SettingValue& value);
    SettingValues CurrentSettings() const;
    void ApplySettings(const SettingValues& values);
    // Once the window manager's frame is known: a window whose stored
    // position could not be kept comes whole onto a screen by its real frame.
    void PlaceByFrame();

    // The colour shown.
    void SetCurrentColor(TColor color);
    void PropagateColor();
    void ApplyMode();
    void RefreshColorCodes(TColor color);
    // The option window beside the picker while its option is checked.
    void SyncOptionWindow();
    // The ruler's rectangle: the window's own while it is shown.
    QRect CurrentRulerRect() const;
    void SwitchMode(bool rulerMode);
    // The picker's drawings in the device pixels of the window's screen.
    void ApplyPixelRatio();
    // `logical` as the window shows it: in device pixels (in `device`) on a
    // scaled screen, else the bitmap itself.
    QImage DeviceImage(const Bitmap24& logical, Bitmap24& device) const;
    // A screen sample's colour becomes the picker's; an unreadable screen is told.
    void ScreenSampled(const ScreenSample& sample);
    void TellScreenUnreadable(ScreenUnreadable reason);

    // Commands (TForm1Commands.cpp, TForm1Ruler.cpp, TForm1Lists.cpp,
    // TForm1Codes.cpp, TForm1Input.cpp).
    void ActionEditColorPasteExecute();
    void ActionEditColorCopyExecute();
    void ActionEditReverseExecute();
    void ActionEditRulerExecute();
    void ActionEditCursorColorExecute();
    void ActionEditMinimizeExecute();
    void ActionEditCloseExecute();
    void ActionOptionToolExecute();
    void ActionOptionSubExecute();
    void ActionOptionLowerCaseExecute();
    void ActionOptionStayOnTopExecute();
    void ActionOptionMutexExecute();
    void ActionOptionMainModeExecute(PickerModes mode);
    void ActionOptionMainMode0Execute();
    void ActionOptionMainMode1Execute();
    void ActionOptionMainMode2Execute();
    void ActionHelpReadmeExecute();
    void ActionHelpOnlineExecute();
    void ActionRulerPickerExecute();
    void ActionRulerStayOnTopExecute();
    void ActionRulerMainColorExecute();
    void ActionRulerClearExecute();
    void ActionRulerCursorMarkExecute();
    void ActionRulerCursorSizeExecute();
    void ActionRulerUpExecute();
    void ActionRulerDownExecute();
    void ActionRulerLeftExecute();
    void ActionRulerRightExecute();
    void ActionRulerHUpExecute();
    void ActionRulerHDownExecute();
    void ActionRulerVUpExecute();
    void ActionRulerVDownExecute();
    void ActionSubFavoriteExecute();
    void ActionSubRecentExecute();
    void ActionSubEditExecute();
    void ActionSubToClipboardExecute();
    void ActionSubApplyExecute();
    void ActionSubAddExecute();
    void ActionSubDeleteExecute();
    void ActionSubUpExecute();
    void ActionSubDownExecute();
    void ActionSubTestFontExecute();
    void ActionSubTestBackExecute();

    // Picker input.
    void EditRGBChange();
    void EditRGBEnter(TKNSpinEdit* edit);
    void ImageBaseImageMouseDown(Qt::MouseButton button);
    void ImageBaseImageMouseMove(int y);
    void ImageBaseImageMouseUp(int y);
    void ImageMainImageMouseDown(Qt::MouseButton button);
    void ImageMainImageMouseMove(QPoint position);
    void ImageMainImageMouseUp(QPoint position);
    void PanelColorMouseDown(TKNPanel* swatch, Qt::MouseButton button);
    void ComboBoxMainColorDropDown();
    void ImageMerlinClick();
    void ComboBoxMainColorChange();
    bool ComboBoxMainColorKeyPress(int key);

    // PickerListener
    void CurrentColorSet(TColor color) override;
    void BaseColorSet(TColor color) override;
    void FieldImageChanged() override;
    void MarkerPlaced() override;
    void StripImageChanged() override;
    void SliderImageChanged() override;
    void FieldRowRendered(int row) override;

    ColorPicker picker_;
    Bitmap24 fieldDevice_{1, 1};
    Bitmap24 stripDevice_{1, 1};
    PickerSession session_;
    std::unique_ptr<InstanceChannel> instance_;
    SettingsStore settings_;
    std::vector<std::string> arguments_;
    ActionRegistry* actions_ = nullptr;
    ApplicationWindows* windows_ = nullptr;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    WindowDocking* docking_ = nullptr;

    // Values of the settings file kept by the window.
    // The font face's name as the file holds it (bytes of any code page).
    std::string fontNameBytes_;
    TColor startColor_ = 0x000000FF;
    // A stored position that could not be kept, until the frame places it.
    std::optional<QPoint> unreachablePosition_;
    bool closing_ = false;
    QElapsedTimer renderClock_;
    // Flags that keep controls that update each other from looping, and the drags.
    bool EditsUpdating = false;
    bool CodeTyping = false;
    bool codeTypedMeanwhile_ = false;
    // The user was told that this session's screen cannot be read.
    bool screenUnreadableTold_ = false;
    bool screenWatched_ = false;
    bool BaseDragging = false;
    bool FieldDragging = false;

    // Controls, named as everywhere in kolvi.
    QMenu* PopupMenuImage = nullptr;
    QWidget* PanelBase = nullptr;
    TKNPanel* PanelMainImage = nullptr;
    TKNImage* ImageMainImage = nullptr;
    TKNPanel* PanelBaseImage = nullptr;
    TKNImage* ImageBaseImage = nullptr;
    TKNImage* ImageBaseSlider = nullptr;
    TKNPanel* PanelBaseColor = nullptr;
    TKNImage* ImageMerlin = nullptr;
    TKNSpinEdit* EditR = nullptr;
    TKNSpinEdit* EditG = nullptr;
    TKNSpinEdit* EditB = nullptr;
    TKNPanel* PanelMainColor = nullptr;
    TKNPanel* PanelBeforeColor = nullptr;
    QPushButton* ButtonColorPaste = nullptr;
    TKNComboBox* ComboBoxMainColor = nullptr;
    QPushButton* ButtonColorCopy = nullptr;
};

} // namespace kolvi
