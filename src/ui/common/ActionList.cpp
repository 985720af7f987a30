// SPDX-License-Identifier: MIT
#include "ui/common/ActionList.h"

#include <QCoreApplication>

namespace kolvi {

// One action is made per spec, in table order, and parented to the list. The vector's order is
// therefore the table's order.
ActionList::ActionList(const QString& name, std::span<const ActionSpec> specs, QObject* parent)
    : QObject(parent) {
    setObjectName(name);
    for (const ActionSpec& spec : specs) {
        // Captions and categories in the user's language (the table's own
        // are Japanese).
        auto* action = new TKNAction(
            QString::fromUtf8(spec.name), QCoreApplication::translate("Actions", spec.category),
            QCoreApplication::translate("Actions", spec.caption), spec.shortcut, this);
        action->setCheckable(spec.checkable);
        action->setChecked(spec.checked);
        actions_.push_back(action);
    }
}

TKNAction* ActionList::Find(const QString& name) const {
    // This is a linear search: with duplicate names the first one wins, and an unknown name gives
    // nullptr.
    for (TKNAction* action : actions_) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

TKNAction* ActionList::FindShortcut(std::uint16_t code) const {
    // Code 0 never matches anything, so actions without a shortcut are never found.
    if (code == 0) {
        return nullptr;
    }
    for (TKNAction* action : actions_) {
        // Disabled actions are skipped, so a code shared with a disabled action still reaches the
        // first enabled one.
        if (action->isEnabled() && action->ShortcutCode() == code) {
            return action;
        }
    }
    return nullptr;
}

void ActionList::SetAllEnabled(bool enabled) {
    for (TKNAction* action : actions_) {
        action->setEnabled(enabled);
    }
}

} // namespace kolvi
