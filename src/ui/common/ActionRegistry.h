// SPDX-License-Identifier: MIT
#pragma once

#include "core/shell/ActionTable.h"
#include "ui/common/ActionList.h"

#include <QObject>

#include <array>

namespace kolvi {

class TKNAction;

// Every command of kolvi in its three lists (the picker's, the ruler's and
// the option window's), found by its id.
class ActionRegistry : public QObject {
    Q_OBJECT

  public:
    explicit ActionRegistry(QObject* parent);

    TKNAction* Action(ActionId id) const { return actions_[static_cast<std::size_t>(id)]; }
    ActionList& Main() const { return *main_; }
    ActionList& Ruler() const { return *ruler_; }
    ActionList& Option() const { return *option_; }

    // Picker mode runs the picker's list, ruler mode the ruler's; the screen
    // sample, minimising, closing and the options the ruler's menu shows run
    // in both.
    void EnableForMode(bool rulerMode);

  private:
    ActionList* main_;
    ActionList* ruler_;
    ActionList* option_;
    std::array<TKNAction*, ActionCount> actions_{};
};

} // namespace kolvi
