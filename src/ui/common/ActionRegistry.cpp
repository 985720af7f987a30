// SPDX-License-Identifier: MIT
#include "ui/common/ActionRegistry.h"

#include "ui/common/TKNAction.h"

#include <QActionGroup>

namespace kolvi {

ActionRegistry::ActionRegistry(QObject* parent)
    : QObject(parent), main_(new ActionList("ActionListMain", MainActionSpecs(), this)),
      ruler_(new ActionList("ActionListRuler", RulerActionSpecs(), this)),
      option_(new ActionList("ActionListOption", OptionActionSpecs(), this)) {
    // Action(id) reads actions_ by the id's number, so this fill holds only while the ids count
    // the main, ruler and option specs in exactly this order.
    std::size_t next = 0;
    for (const ActionList* list : {main_, ruler_, option_}) {
        for (TKNAction* action : list->Actions()) {
            actions_[next++] = action;
        }
    }

    // One radio group; out-of-range modes leave all three unchecked.
    auto* modes = new QActionGroup(this);
    // Unlike plain Exclusive, ExclusiveOptional lets the group sit with none checked, while
    // checking one mode still unchecks the other two.
    modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (ActionId mode : {ActionId::ActionOptionMainMode0, ActionId::ActionOptionMainMode1,
                          ActionId::ActionOptionMainMode2}) {
        modes->addAction(Action(mode));
    }
    // The option window's lists; the list files of the Colors folder join it.
    auto* lists = new QActionGroup(this);
    // This group keeps the default Exclusive policy, so at most one of Favorite and Recent is
    // checked at a time.
    lists->addAction(Action(ActionId::ActionSubFavorite));
    lists->addAction(Action(ActionId::ActionSubRecent));
}

void ActionRegistry::EnableForMode(bool rulerMode) {
    // The two lists are switched first and the shared commands re-enabled after, because those
    // commands may sit in the list just disabled.
    main_->SetAllEnabled(!rulerMode);
    ruler_->SetAllEnabled(rulerMode);
    for (ActionId id : {ActionId::ActionEditCursorColor, ActionId::ActionEditMinimize,
                        ActionId::ActionEditClose, ActionId::ActionOptionMinimizeHide,
                        ActionId::ActionOptionRulerRun, ActionId::ActionOptionMutex}) {
        Action(id)->setEnabled(true);
    }
}

} // namespace kolvi
