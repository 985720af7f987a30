// SPDX-License-Identifier: MIT
// Where each value of the settings file lives while kolvi runs, and the
// window's position as the file gives it.
#include "ui/app/TForm1.h"

#include "core/text/AnsiText.h"
#include "ui/common/ActionRegistry.h"
#include "ui/common/ApplicationWindows.h"
#include "ui/common/ScreenPlacement.h"
#include "ui/common/TKNAction.h"
#include "ui/controls/TKNComboBox.h"
#include "ui/ruler/TForm3.h"

#include <QTimer>
#include <QWindow>

#include <array>

namespace kolvi {

namespace {

// The main window's designed outer size.
constexpr int DesignWidth = 417;
constexpr int DesignHeight = 330;

} // namespace

// The values of the settings table that live in the window rather than in an
// action: where each is read at close and applied at load.
struct TForm1::WindowSetting {
    WindowValue value;
    SettingValue (*get)(const TForm1&);
    void (*set)(TForm1&, const SettingValue&);
};

std::span<const TForm1::WindowSetting> TForm1::WindowSettings() {
    using Int = std::int32_t;
    using W = WindowValue;
    static constexpr std::array settings = {
        // The position is brought onto a screen once both are read (ApplySettings).
        WindowSetting{W::Form1Left, [](const TForm1& f) -> SettingValue { return Int{f.x()}; },
                      [](TForm1& f, const SettingValue& v) { f.move(std::get<Int>(v), f.y()); }},
        WindowSetting{W::Form1Top, [](const TForm1& f) -> SettingValue { return Int{f.y()}; },
                      [](TForm1& f, const SettingValue& v) { f.move(f.x(), std::get<Int>(v)); }},
        WindowSetting{W::PickerMode,
                      [](const TForm1& f) -> SettingValue { return Int{f.picker_.PickerMode()}; },
                      [](TForm1& f, const SettingValue& v) {
                          f.picker_.SetPickerMode(static_cast<std::int16_t>(std::get<Int>(v)));
                      }},
        WindowSetting{W::CodeFontName,
                      [](const TForm1& f) -> SettingValue { return f.fontNameBytes_; },
                      [](TForm1& f, const SettingValue& v) {
                          // Kept as its bytes for the file; decoded only to find the face.
                          f.fontNameBytes_ = std::get<std::string>(v);
                          QFont font = f.ComboBoxMainColor->font();
                          font.setFamily(QString::fromStdString(AnsiToUtf8(f.fontNameBytes_)));
                          f.ComboBoxMainColor->setFont(font);
                      }},
        // The table clamps it to the three notations.
        WindowSetting{W::OutMode,
                      [](const TForm1& f) -> SettingValue {
                          return Int{static_cast<Int>(f.session_.notation)};
                      },
                      [](TForm1& f, const SettingValue& v) {
                          f.session_.notation = static_cast<Notation>(std::get<Int>(v));
                      }},
        // Read as the start colour, written from the current one.
        WindowSetting{
            W::CurrentColor,
            [](const TForm1& f) -> SettingValue { return f.picker_.CurrentColor(); },
            [](TForm1& f, const SettingValue& v) { f.startColor_ = std::get<TColor>(v); }},
        WindowSetting{W::TestFontColor,
                      [](const TForm1& f) -> SettingValue { return f.session_.testFontColor; },
                      [](TForm1& f, const SettingValue& v) {
                          f.session_.testFontColor = std::get<TColor>(v);
                      }},
        WindowSetting{W::TestBackColor,
                      [](const TForm1& f) -> SettingValue { return f.session_.testBackColor; },
                      [](TForm1& f, const SettingValue& v) {
                          f.session_.testBackColor = std::get<TColor>(v);
                      }},
        WindowSetting{W::RulerLeft,
                      [](const TForm1& f) -> SettingValue { return Int{f.CurrentRulerRect().x()}; },
                      [](TForm1& f, const SettingValue& v) {
                          f.session_.rulerRect.moveLeft(std::get<Int>(v));
                      }},
        WindowSetting{W::RulerTop,
                      [](const TForm1& f) -> SettingValue { return Int{f.CurrentRulerRect().y()}; },
                      [](TForm1& f, const SettingValue& v) {
                          f.session_.rulerRect.moveTop(std::get<Int>(v));
                      }},
        WindowSetting{
            W::RulerWidth,
            [](const TForm1& f) -> SettingValue { return Int{f.CurrentRulerRect().width()}; },
            [](TForm1& f, const SettingValue& v) {
                f.session_.rulerRect.setWidth(std::get<Int>(v));
            }},
        WindowSetting{
            W::RulerHeight,
            [](const TForm1& f) -> SettingValue { return Int{f.CurrentRulerRect().height()}; },
            [](TForm1& f, const SettingValue& v) {
                f.session_.rulerRect.setHeight(std::get<Int>(v));
            }},
    };
    // A value is found by its place in the table.
    static_assert([] {
        for (std::size_t i = 0; i < settings.size(); ++i) {
            if (static_cast<std::size_t>(settings[i].value) != i) {
                return false;
            }
        }
        return settings.size() == static_cast<std::size_t>(WindowValue::RulerHeight) + 1;
    }());
    return settings;
}

SettingValue TForm1::SettingOf(SettingTarget target) const {
    switch (target.kind) {
    case SettingTarget::Kind::Checked:
        return Action(target.Action())->isChecked();
    case SettingTarget::Kind::Shortcut:
        return Action(target.Action())->ShortcutCode();
    case SettingTarget::Kind::Window:
        break;
    }
    return WindowSettings()[target.index].get(*this);
}

void TForm1::ApplySetting(SettingTarget target, const SettingValue& value) {
    switch (target.kind) {
    case SettingTarget::Kind::Checked:
        Action(target.Action())->setChecked(std::get<bool>(value));
        return;
    case SettingTarget::Kind::Shortcut:
        Action(target.Action())->SetShortcutCode(std::get<std::uint16_t>(value));
        return;
    case SettingTarget::Kind::Window:
        WindowSettings()[target.index].set(*this, value);
        return;
    }
}

SettingValues TForm1::CurrentSettings() const {
    SettingValues values;
    for (const SettingKey& key : SettingsKeys()) {
        values.Set(key.target, SettingOf(key.target));
    }
    return values;
}

void TForm1::ApplySettings(const SettingValues& values) {
    for (const SettingKey& key : SettingsKeys()) {
        ApplySetting(key.target, values.Value(key.target));
    }
    // The frame is not known before the window is shown: a position that
    // must move is moved by the designed outer size now, and again by the
    // real frame once it is on screen (PlaceByFrame).
    const QPoint stored = pos();
    move(ReachableOnTheScreens(stored, QSize(DesignWidth, DesignHeight)));
    if (pos() != stored) {
        unreachablePosition_ = stored;
    }
}

void TForm1::PlaceByFrame() {
    const QPoint stored = *unreachablePosition_;
    unreachablePosition_.reset();
    const QRect frame = frameGeometry();
    const QPoint at = ReachableOnTheScreens(stored, frame.size());
    if (at != frame.topLeft()) {
        move(at);
    }
}

QRect TForm1::CurrentRulerRect() const {
    // In ruler mode the window's own, also while it is hidden in the tray.
    const bool rulerMode = windows_->CurrentMode() == ApplicationWindows::Mode::Ruler;
    return form3_ != nullptr && (rulerMode || form3_->isVisible()) ? form3_->geometry()
                                                                   : session_.rulerRect;
}

} // namespace kolvi
