// SPDX-License-Identifier: MIT
#include "ui/common/ShortcutDispatcher.h"

#include "ui/common/ActionList.h"
#include "ui/common/ShortcutKeys.h"
#include "ui/common/TKNAction.h"

#include <QApplication>
#include <QKeyEvent>

namespace kolvi {

ShortcutDispatcher::ShortcutDispatcher(std::vector<const ActionList*> lists, QObject* parent)
    : QObject(parent), lists_(std::move(lists)) {}

TKNAction* ShortcutDispatcher::ActionFor(const QKeyEvent& event) const {
    const std::uint16_t code = ShortcutFromKeyEvent(event);
    for (const ActionList* list : lists_) {
        if (TKNAction* action = list->FindShortcut(code)) {
            return action;
        }
    }
    return nullptr;
}

bool ShortcutDispatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut && qobject_cast<TKNAction*>(watched) != nullptr &&
        QApplication::activePopupWidget() == nullptr) {
        // Qt's own shortcut map reaches a command only through a key this
        // dispatch did not claim (after a tap on Alt the menu bar holds the
        // focus, and Shift+2 matches "@"): unless a menu or another popup is
        // open, every key is decided here.
        return true;
    }
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
        !watched->isWidgetType() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    TKNAction* action = ActionFor(*static_cast<QKeyEvent*>(event));
    if (action == nullptr) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // A key given to a command beats a menu's access key (Alt+E) and
        // every other Qt shortcut: it comes back as a key press.
        event->accept();
        return true;
    }
    action->trigger();
    return true;
}

} // namespace kolvi
