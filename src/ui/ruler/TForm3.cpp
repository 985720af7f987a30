// SPDX-License-Identifier: MIT
#include "ui/ruler/TForm3.h"

#include "ui/common/ApplicationWindows.h"
#include "ui/common/PickerHost.h"
#include "ui/common/PickerSession.h"
#include "ui/common/QtColor.h"
#include "ui/common/ScreenPlacement.h"
#include "ui/common/TKNAction.h"
#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/platform/Platform.h"
#include "ui/platform/StackingGuard.h"
#include "ui/platform/WindowBackground.h"
#include "ui/ruler/RulerPainting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include <cmath>

namespace kolvi {

namespace {

constexpr int StripSize = 10;
constexpr int DesignLeft = 189;
constexpr int DesignTop = 489;
constexpr int DesignClientWidth = 215;
constexpr int DesignClientHeight = 139;

enum MouseEventKind { Press, Move, Release };

QColor Resolved(TColor color) {
    return ToQColor(ResolveColor(color));
}

} // namespace

TForm3::TForm3(PickerHost& host) : QWidget(nullptr), host_(host) {
    setObjectName("Form3");
    setWindowTitle(QApplication::applicationName());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setCursor(Qt::SizeAllCursor);
    setAutoFillBackground(false);
    // Through XWayland a window's shape cuts away its input only, and the cut
    // part would show black over what is measured: there it is transparent.
    if (WaylandSession()) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    setGeometry(DesignLeft, DesignTop, DesignClientWidth, DesignClientHeight);

    ImageRulerH = new TKNImage("ImageRulerH", this);
    ImageRulerH->setGeometry(RulerBand, 0, 1, RulerBand);
    ImageRulerH->setCursor(Qt::SplitHCursor);
    ImageRulerV = new TKNImage("ImageRulerV", this);
    ImageRulerV->setGeometry(0, RulerBand, RulerBand, 1);
    ImageRulerV->setCursor(Qt::SplitVCursor);
    for (const bool horizontal : {true, false}) {
        TKNImage* image = horizontal ? ImageRulerH : ImageRulerV;
        connect(
            image, &TKNImage::MousePressed, this,
            [this, horizontal](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
                RulerMouse(horizontal, Press, button, at, modifiers);
            });
        connect(image, &TKNImage::MouseMoved, this,
                [this, horizontal](Qt::MouseButtons, QPoint at, Qt::KeyboardModifiers modifiers) {
                    RulerMouse(horizontal, Move, Qt::NoButton, at, modifiers);
                });
        connect(
            image, &TKNImage::MouseReleased, this,
            [this, horizontal](Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers) {
                RulerMouse(horizontal, Release, button, at, modifiers);
            });
    }

    // The strips take the window's colour and lie over the scales' far ends.
    PanelWidth = new TKNPanel("PanelWidth", TKNPanel::Bevel::None, this);
    PanelWidth->setCursor(Qt::SizeHorCursor);
    connect(PanelWidth, &TKNPanel::MousePressed, this, [this] {
        SizingWidth = true;
        DragWidth = width();
    });
    connect(PanelWidth, &TKNPanel::MouseMoved, this, [this](Qt::MouseButtons, QPoint at) {
        if (SizingWidth) {
            SetRulerWidth(DragWidth + at.x());
            DragWidth = width();
        }
    });
    connect(PanelWidth, &TKNPanel::MouseReleased, this, [this] { SizingWidth = false; });
    PanelHeight = new TKNPanel("PanelHeight", TKNPanel::Bevel::None, this);
    PanelHeight->setCursor(Qt::SizeVerCursor);
    connect(PanelHeight, &TKNPanel::MousePressed, this, [this] {
        SizingHeight = true;
        DragHeight = height();
    });
    connect(PanelHeight, &TKNPanel::MouseMoved, this, [this](Qt::MouseButtons, QPoint at) {
        if (SizingHeight) {
            SetRulerHeight(DragHeight + at.y());
            DragHeight = height();
        }
    });
    connect(PanelHeight, &TKNPanel::MouseReleased, this, [this] { SizingHeight = false; });
    for (TKNPanel* strip : {PanelWidth, PanelHeight}) {
        strip->SetColor(Resolved(clInfoBk));
    }

    PanelMain = new TKNPanel("PanelMain", TKNPanel::Bevel::None, this);
    PanelMain->setGeometry(4, 2, 32, 5);
    PanelMain->SetColor(Resolved(clInfoText));
    PanelMain->setCursor(Qt::ArrowCursor);
    PanelTitle = new TKNPanel("PanelTitle", TKNPanel::Bevel::None, PanelMain);
    PanelTitle->setGeometry(1, 1, 3, 3);
    PanelMainColor = new TKNPanel("PanelMainColor", TKNPanel::Bevel::None, PanelMain);
    PanelMainColor->setGeometry(5, 1, 26, 3);
    for (QWidget* bar : std::initializer_list<QWidget*>{PanelMain, PanelTitle, PanelMainColor}) {
        bar->installEventFilter(this);
    }
    SetTitleActive(true);

    CreatePopupMenu();
    // The stored rectangle comes back exactly, partly off the screen too (an
    // origin on the screen's edge), as long as some pixel of the corner
    // square, or the origin beside it, is on a screen. A ruler kept on a
    // monitor that is gone comes whole onto the nearest screen.
    const QRect rect = host_.Session().rulerRect;
    setGeometry(QRect(
        ReachableOnTheScreens(rect.topLeft(), rect.size(), QSize(RulerBand + 1, RulerBand + 1)),
        rect.size()));
}

TForm3::~TForm3() = default;

void TForm3::CreatePopupMenu() {
    PopupMenuMain = new QMenu(this);
    PopupMenuMain->setObjectName("PopupMenuMain");
    PopupMenuMain->addAction(host_.Action(ActionId::ActionRulerPicker));
    PopupMenuMain->addSeparator();
    PopupMenuMain->addAction(host_.Action(ActionId::ActionRulerClear));
    PopupMenuMain->addSeparator();
    QMenu* options = PopupMenuMain->addMenu(tr("設定(&O)"));
    options->setObjectName("MenuRuleOption");
    for (ActionId id : {ActionId::ActionRulerMainColor, ActionId::ActionRulerStayOnTop,
                        ActionId::ActionOptionMinimizeHide, ActionId::ActionOptionRulerRun,
                        ActionId::ActionOptionMutex}) {
        options->addAction(host_.Action(id));
    }
    PopupMenuMain->addSeparator();
    PopupMenuMain->addAction(host_.Action(ActionId::ActionEditMinimize));
    PopupMenuMain->addAction(host_.Action(ActionId::ActionEditClose));
}

int TForm3::WidthStripSize() const {
    return PanelWidth->width();
}

int TForm3::HeightStripSize() const {
    return PanelHeight->height();
}

void TForm3::SizeKeepingPosition(QSize to) {
    if (to == size()) {
        return; // at a limit already: nothing changes, nothing to keep
    }
    // Only a size reaching past the screen makes a window manager move it.
    const QPoint at = pendingPos_.value_or(pos());
    const QScreen* screen = RulerScreen();
    if (screen != nullptr && !screen->geometry().contains(QRect(at, to))) {
        keptPos_ = at;
    } else {
        keptPos_.reset();
    }
    // The size goes to the window system with a position: the one last asked
    // for, not one a late answer of the window manager left in the widget.
    if (pendingPos_) {
        setGeometry(QRect(*pendingPos_, to));
    } else {
        resize(to);
    }
}

void TForm3::SetRulerWidth(int width) {
    pendingSize_.reset();
    SizeKeepingPosition(QSize(ClampRulerExtent(width, screenSize_.width()), height()));
}

void TForm3::SetRulerHeight(int height) {
    pendingSize_.reset();
    SizeKeepingPosition(QSize(width(), ClampRulerExtent(height, screenSize_.height())));
}

void TForm3::MoveBy(int dx, int dy) {
    const QPoint from = pendingPos_.value_or(pos());
    pendingPos_ = from + QPoint(dx, dy);
    keptPos_.reset();
    move(*pendingPos_);
}

void TForm3::ResizeBy(int dw, int dh) {
    const QSize from = pendingSize_.value_or(size());
    const QSize to(ClampRulerExtent(from.width() + dw, screenSize_.width()),
                   ClampRulerExtent(from.height() + dh, screenSize_.height()));
    pendingSize_ = to;
    SizeKeepingPosition(to);
}

void TForm3::SetMainColor(TColor color) {
    PanelMainColor->SetColor(ToQColor(color));
}

void TForm3::SetTitleActive(bool active) {
    PanelTitle->SetColor(Resolved(active ? clActiveCaption : clInactiveCaption));
}

void TForm3::RefreshColors() {
    PanelMain->SetColor(Resolved(clInfoText));
    PanelWidth->SetColor(Resolved(clInfoBk));
    PanelHeight->SetColor(Resolved(clInfoBk));
    if (isVisible()) {
        SetNativeBackground(windowHandle(), Resolved(clInfoBk));
    }
    SetTitleActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    if (isVisible()) {
        DrawRulers();
    }
    update();
}

void TForm3::SetColorBarShown(bool shown) {
    PanelMain->setVisible(shown);
}

void TForm3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    SetMainColor(host_.CurrentColor());
    SetStayOnTop(this, host_.Action(ActionId::ActionRulerStayOnTop)->isChecked());
    // The window manager's frame exists once the window is exposed.
    nativeBackgroundSet_ = false;
    if (windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    // While 常に手前に表示 is checked, being put below others is undone.
    if (stackingGuard_ == nullptr && windowHandle() != nullptr) {
        stackingGuard_ = new StackingGuard(
            windowHandle(),
            [this] {
                return isVisible() && host_.Action(ActionId::ActionRulerStayOnTop)->isChecked();
            },
            this);
    }
    SetColorBarShown(host_.Action(ActionId::ActionRulerMainColor)->isChecked());
    SizingWidth = false;
    SizingHeight = false;
    DragWidth = width();
    DragHeight = height();
    ApplyScreen();
}

QScreen* TForm3::RulerScreen() const {
    // The screen that holds the ruler's corner measures it.
    if (QScreen* at = QGuiApplication::screenAt(pos())) {
        return at;
    }
    return screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
}

void TForm3::ApplyScreen() {
    pendingPos_.reset();
    pendingSize_.reset();
    keptPos_.reset();
    screen_ = RulerScreen();
    screenSize_ = screen_->geometry().size();
    const int sw = screenSize_.width();
    const int sh = screenSize_.height();
    setMinimumSize(RulerMinimumSize, RulerMinimumSize);
    setMaximumSize(std::max(sw, RulerMinimumSize), std::max(sh, RulerMinimumSize));
    // The scale images in the screen's device pixels, so a scaled screen
    // shows them crisp.
    pixelRatio_ = screen_->devicePixelRatio();
    const auto device = [this](int length) {
        return std::max(static_cast<int>(std::ceil(length * pixelRatio_)), 1);
    };
    BitmapRulerV = Bitmap24(device(RulerBand), device(sh - RulerBand));
    BitmapRulerH = Bitmap24(device(sw - RulerBand), device(RulerBand));
    ImageRulerH->resize(sw, RulerBand);
    ImageRulerV->resize(RulerBand, sh);
    QPolygon region;
    for (const Point& corner : RulerRegion(sw, sh)) {
        region << QPoint(corner.x, corner.y);
    }
    setMask(QRegion(region));
    DrawRulers();
}

void TForm3::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (pendingPos_ && pos() == *pendingPos_) {
        pendingPos_.reset(); // the window manager has caught up
    }
    // The window manager's answer to a size that reaches past the screen:
    // it pushed the window back onto it, and the position goes back.
    if (keptPos_ && event->spontaneous()) {
        const QPoint kept = *keptPos_;
        keptPos_.reset();
        if (pos() != kept) {
            move(kept);
            return;
        }
    }
    // Moved onto another monitor: measure on that one.
    if (isVisible() && screen_ != nullptr && RulerScreen() != screen_) {
        ApplyScreen();
    }
}

void TForm3::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        // The window manager's close (Alt+F4 taken by it, a close button):
        // in ruler mode that is closing kolvi, as 閉じる(&X) is.
        event->ignore();
        host_.Action(ActionId::ActionEditClose)->trigger();
        return;
    }
    host_.Session().rulerRect = geometry();
    QWidget::closeEvent(event);
}

void TForm3::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        host_.Windows().FrontWindowMinimized();
    }
    QWidget::changeEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);

    if (pendingSize_ && size() == *pendingSize_) {
        pendingSize_.reset();
    }
    PanelWidth->setGeometry(width() - StripSize, 0, StripSize, height());
    PanelHeight->setGeometry(0, height() - StripSize, width(), StripSize);
}

void TForm3::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Resolved(clInfoBk));
}

void TForm3::mousePressEvent(QMouseEvent* event) {
    // The mouse takes over from the keys.
    pendingPos_.reset();
    pendingSize_.reset();
    keptPos_.reset();
    if (event->button() == Qt::LeftButton) {
        movePending_ = true;
        pressedAt_ = event->globalPosition().toPoint();
        grabOffset_ = pressedAt_ - pos();
    }
}

void TForm3::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    if (movingByHand_) {
        move(at - grabOffset_);
        return;
    }
    // Moved by kolvi itself once the drag threshold is passed, from the
    // point grabbed: a window manager's move started only then would leave
    // the window behind the pointer by the threshold.
    if (movePending_ &&
        (at - pressedAt_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
        movePending_ = false;
        movingByHand_ = true;
        move(at - grabOffset_);
    }
}

void TForm3::mouseReleaseEvent(QMouseEvent*) {
    movePending_ = false;
    movingByHand_ = false;
}

void TForm3::contextMenuEvent(QContextMenuEvent* event) {
    // Never in the middle of a drag: its release would choose an item.
    if (MarkingH || MarkingV || SizingWidth || SizingHeight || movingByHand_) {
        return;
    }
    PopupMenuMain->popup(event->globalPos());
}

RulerInk TForm3::Ink() const {
    return {font(), Resolved(clInfoText), Resolved(clInfoBk), pixelRatio_};
}

void TForm3::DrawRulers() {
    const RulerInk ink = Ink();
    DrawBareScale(BitmapRulerV, false, ink);
    DrawBareScale(BitmapRulerH, true, ink);
    ShowRulers();
}

void TForm3::ShowRulers() {
    ImageRulerV->SetImage(BitmapImage(BitmapRulerV, pixelRatio_).copy());
    ImageRulerH->SetImage(BitmapImage(BitmapRulerH, pixelRatio_).copy());
}

int TForm3::VisibleLength(bool horizontal) const {
    return (horizontal ? width() : height()) - RulerBand - StripSize;
}

void TForm3::ShowMark(bool horizontal, int position, std::optional<int> anchor) {
    const int from = anchor ? std::min(*anchor, position) : 0;
    const int to = anchor ? std::max(*anchor, position) : position;
    RulerMark mark =
        anchor ? SpanMark(horizontal, *anchor, position, {}) : SingleMark(horizontal, position);
    // On the left band the label gets what is left of the band's width.
    const int across = horizontal ? mark.labelAt.y : mark.labelAt.x;
    const MarkLabelText label =
        LayOutMarkLabel(horizontal, from, to, pixelRatio_, RulerBand - across, font());
    if (anchor) {
        mark = SpanMark(horizontal, *anchor, position, label.size);
    }
    mark.labelAt = KeepLabelInBand(horizontal, mark.labelAt, label.size, VisibleLength(horizontal));
    (horizontal ? ImageRulerH : ImageRulerV)
        ->SetImage(
            MarkedScale(horizontal ? BitmapRulerH : BitmapRulerV, horizontal, mark, Ink(), label));
}

void TForm3::MarkH(int x) {
    ShowMark(true, x);
}

void TForm3::MarkV(int y) {
    ShowMark(false, y);
}

void TForm3::RulerMouse(bool horizontal, int event, Qt::MouseButton button, QPoint at,
                        Qt::KeyboardModifiers modifiers) {
    bool& marking = horizontal ? MarkingH : MarkingV;
    int& anchor = horizontal ? AnchorH : AnchorV;
    int p = horizontal ? at.x() : at.y();
    const bool snap = modifiers & Qt::ControlModifier;
    const bool span = modifiers & Qt::ShiftModifier;
    if (event == Press) {
        if (button != Qt::LeftButton) {
            return;
        }
        marking = true;
        anchor = snap ? SnapToFive(p) : p;
        return;
    }
    if (!marking || (event == Release && button != Qt::LeftButton)) {
        return;
    }
    p = std::max(p, 0);
    if (snap) {
        p = SnapToFive(p);
    }
    ShowMark(horizontal, p, span ? std::optional<int>(anchor) : std::nullopt);
    if (event == Release) {
        marking = false;
    }
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !nativeBackgroundSet_) {
        // Growing, the window manager's frame grows first: in the ruler's
        // colour, the new part never flashes another.
        nativeBackgroundSet_ = true;
        SetNativeBackground(windowHandle(), Resolved(clInfoBk));
    }
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == PanelMain || watched == PanelTitle || watched == PanelMainColor)) {
        host_.Action(ActionId::ActionRulerPicker)->trigger();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kolvi
