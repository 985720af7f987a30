// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorValue.h"
#include "core/shell/ActionTable.h"

class QMainWindow;

namespace kolvi {

class ApplicationWindows;
class TKNAction;
struct PickerSession;

// What the option window and the ruler may ask of the picker that owns them:
// the commands, the current colour, what the session keeps for them, and the
// windows' states. Nothing else of the picker is theirs to reach.
class PickerHost {
  public:
    virtual TKNAction* Action(ActionId id) const = 0;
    virtual TColor CurrentColor() const = 0;
    virtual void SetColor(TColor color) = 0;
    virtual PickerSession& Session() = 0;
    virtual ApplicationWindows& Windows() = 0;
    // The picker's own window: the option window docks to it and tells its
    // notices over it.
    virtual QMainWindow* PickerWindow() = 0;

  protected:
    ~PickerHost() = default;
};

} // namespace kolvi
