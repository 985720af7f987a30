// SPDX-License-Identifier: MIT
// The main window's direct input on the colour: the strip, slider and field
// drags, the spin edits, the swatches, invert, the screen sample and the
// picture that an Alt-opened code list reveals.
#include "ui/app/TForm1.h"

#include "ui/common/QtColor.h"
#include "ui/common/UserNotice.h"
#include "ui/lists/TForm2.h"

#include "ui/controls/TKNComboBox.h"
#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/controls/TKNSpinEdit.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <type_traits>

namespace kolvi {

namespace {

// The slider's top edge lies 5 pixels above the strip's first row, the strip
// image 1 pixel inside its frame.
constexpr int SliderToStrip = 5;
constexpr int FrameToStrip = 1;

} // namespace

// Each strip control must offer MousePressed, MouseMoved and MouseReleased signals. Its y is
// shifted by the given offset so that row 0 is the strip's first row in every control; for
// example, y 12 on the slider becomes strip row 7.
void TForm1::ConnectInput() {
    // The strip, its frame and the slider all drive the strip, in its rows.
    const auto connectToStrip = [this](auto* control, int rowsAboveStrip) {
        using Control = std::remove_pointer_t<decltype(control)>;
        // A press carries no position. It only arms the drag, and the first row is chosen by the
        // next move or the release.
        connect(control, &Control::MousePressed, this,
                [this](Qt::MouseButton button) { ImageBaseImageMouseDown(button); });
        connect(control, &Control::MouseMoved, this,
                [this, rowsAboveStrip](Qt::MouseButtons, QPoint p) {
                    ImageBaseImageMouseMove(p.y() - rowsAboveStrip);
                });
        connect(control, &Control::MouseReleased, this,
                [this, rowsAboveStrip](Qt::MouseButton, QPoint p) {
                    ImageBaseImageMouseUp(p.y() - rowsAboveStrip);
                });
    };
    // A press at y 0 on the strip, y 1 in its frame or y 5 on the slider all reach strip row 0.
    connectToStrip(ImageBaseImage, 0);
    connectToStrip(PanelBaseImage, FrameToStrip);
    connectToStrip(ImageBaseSlider, SliderToStrip);

    // The field takes its coordinates unshifted and passes both x and y on.
    connect(ImageMainImage, &TKNImage::MousePressed, this,
            [this](Qt::MouseButton button) { ImageMainImageMouseDown(button); });
    connect(ImageMainImage, &TKNImage::MouseMoved, this,
            [this](Qt::MouseButtons, QPoint p) { ImageMainImageMouseMove(p); });
    connect(ImageMainImage, &TKNImage::MouseReleased, this,
            [this](Qt::MouseButton, QPoint p) { ImageMainImageMouseUp(p); });

    for (TKNSpinEdit* edit : {EditR, EditG, EditB}) {
        connect(edit, &TKNSpinEdit::Changed, this, &TForm1::EditRGBChange);
        // Each edit is captured so that the handler selects the text of the edit that got the
        // focus.
        connect(edit, &TKNSpinEdit::Entered, this, [this, edit] { EditRGBEnter(edit); });
    }
    for (TKNPanel* swatch : {PanelMainColor, PanelBeforeColor}) {
        // The pressed swatch is passed along so that its own colour is the one forwarded.
        connect(swatch, &TKNPanel::MousePressed, this,
                [this, swatch](Qt::MouseButton button) { PanelColorMouseDown(swatch, button); });
    }
    connect(ComboBoxMainColor, &TKNComboBox::DropDown, this, &TForm1::ComboBoxMainColorDropDown);
    connect(ImageMerlin, &TKNImage::Clicked, this, &TForm1::ImageMerlinClick);
}

void TForm1::EditRGBChange() {
    // The flag drops any Changed signal raised while SetColorRGB is running, so the handler never
    // re-enters itself.
    if (EditsUpdating) {
        return;
    }
    EditsUpdating = true;
    // All three edits are read, so one edit's new value is joined with the other two's present
    // values.
    SetColorRGB(EditR->Value(), EditG->Value(), EditB->Value());
    EditsUpdating = false;
}

void TForm1::EditRGBEnter(TKNSpinEdit* edit) {
    // After the focus event, or the click that brought the focus would undo it.
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
}

void TForm1::ImageBaseImageMouseDown(Qt::MouseButton button) {
    // Only the left button starts a drag. With no drag armed, later moves and releases do nothing.
    if (button == Qt::LeftButton) {
        BaseDragging = true;
    }
}

void TForm1::ImageBaseImageMouseMove(int y) {
    if (!BaseDragging) {
        return;
    }
    // Moves pass true and the release passes false, so the last call of a drag carries false.
    picker_.SelectStripRow(y, true);
}

void TForm1::ImageBaseImageMouseUp(int y) {
    if (!BaseDragging) {
        return;
    }
    // The flag is cleared first, so a second release, or a release with no press before it,
    // selects nothing.
    BaseDragging = false;
    picker_.SelectStripRow(y, false);
}

void TForm1::ImageMainImageMouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        FieldDragging = true;
    }
}

void TForm1::ImageMainImageMouseMove(QPoint position) {
    if (!FieldDragging) {
        return;
    }
    picker_.MoveMarker(position.x(), position.y());
}

void TForm1::ImageMainImageMouseUp(QPoint position) {
    if (!FieldDragging) {
        return;
    }
    FieldDragging = false;
    picker_.MoveMarker(position.x(), position.y());
}

void TForm1::PanelColorMouseDown(TKNPanel* swatch, Qt::MouseButton button) {
    // The list window gets the swatch's colour along with the button, and decides there what the
    // button does.
    form2_->ApplyTestColor(FromQColor(swatch->Color()), button);
}

void TForm1::ComboBoxMainColorDropDown() {
    // The modifier state is read at the moment of the drop-down. Without Alt, the list simply
    // opens.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) {
        ImageMerlin->show();
        setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Merlin Lives!"));
    }
}

void TForm1::ImageMerlinClick() {
    ImageMerlin->hide();
    setWindowTitle(QApplication::applicationName());
}

void TForm1::ActionEditReverseExecute() {
    const RGB rgb = SplitRGB(picker_.CurrentColor());
    // Each channel is mirrored in 0..255; for example, (10, 200, 255) becomes (245, 55, 0).
    SetColorRGB(255 - rgb.r, 255 - rgb.g, 255 - rgb.b);
}

void TForm1::ActionEditCursorColorExecute() {
    // The guard becomes null if the window is destroyed before the sampler answers, so a late
    // answer is ignored.
    QPointer<TForm1> picker(this);
    TheScreenSampler().SampleAroundCursor(QApplication::activeWindow(),
                                          [picker](const ScreenSample& sample) {
                                              if (picker != nullptr) {
                                                  picker->ScreenSampled(sample);
                                              }
                                          });
}

void TForm1::ScreenSampled(const ScreenSample& sample) {
    // Only a successful sample reaches the code below. A cancelled or unreadable one leaves every
    // value as it was.
    switch (sample.outcome) {
    case ScreenSample::Outcome::Sampled:
        break;
    case ScreenSample::Outcome::Cancelled:
        return; // the colour stays
    case ScreenSample::Outcome::Unreadable:
        TellScreenUnreadable(sample.reason);
        return;
    }
    // Integer halving picks the middle pixel: for size 9 it is (4, 4); for size 8 it is (4, 4),
    // the lower right of the four central pixels.
    const QRgb centre = sample.pixels.pixel(ScreenSampleSize / 2, ScreenSampleSize / 2);
    SetColor(MakeColor(qRed(centre), qGreen(centre), qBlue(centre)));
    // The whole square is kept for the list window, which shows it next.
    session_.cursorSample = sample.pixels;
    form2_->ShowCursorSample();
}

void TForm1::TellScreenUnreadable(ScreenUnreadable reason) {
    QString why;
    // The reason fills %1 in the message below.
    switch (reason) {
    case ScreenUnreadable::NoSessionBus:
        why = tr("D-Bus のセッションバスがありません。");
        break;
    case ScreenUnreadable::NoPortal:
        why = tr("デスクトップポータル (xdg-desktop-portal) が応答しません。");
        break;
    case ScreenUnreadable::NoColorPicking:
        why = tr("デスクトップポータルが色の取得 (PickColor) に対応していません。");
        break;
    }
    const QString text =
        tr("このセッション (Wayland) では画面の色を読めません。画面の色はデスクトップ"
           "ポータルから受け取りますが、%1\n色は変わりません。")
            .arg(why);
    // Once per run: every later try only says so on standard error.
    if (screenUnreadableTold_) {
        TellOnStderr(text);
        return;
    }
    screenUnreadableTold_ = true;
    NoticeBox(QApplication::activeWindow(), text)->open();
}

} // namespace kolvi
