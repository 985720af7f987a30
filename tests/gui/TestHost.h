// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/ActionRegistry.h"
#include "ui/common/ApplicationWindows.h"
#include "ui/common/PickerHost.h"
#include "ui/common/PickerSession.h"
#include "ui/common/TKNAction.h"

#include <QMainWindow>

namespace kolvi {

// What the option window and the ruler ask of the picker, without the
// picker: the commands, a colour, the session and the window states. A plain
// window of the picker's size stands where the picker would.
struct TestHost : PickerHost {
    TestHost() {
        auto* panel = new QWidget;
        panel->setFixedSize(360, 305);
        picker.setCentralWidget(panel);
    }
    TKNAction* Action(ActionId id) const override { return actions.Action(id); }
    TColor CurrentColor() const override { return color; }
    void SetColor(TColor to) override { color = to; }
    PickerSession& Session() override { return session; }
    ApplicationWindows& Windows() override { return windows; }
    QMainWindow* PickerWindow() override { return &picker; }
    // The picker's handler for a command, as the main window connects it.
    template <class F> void OnCommand(ActionId id, F handler) {
        QObject::connect(Action(id), &QAction::triggered, handler);
    }

    QMainWindow picker;
    ActionRegistry actions{nullptr};
    PickerSession session;
    ApplicationWindows windows{&picker, [] { return false; }, nullptr};
    TColor color = 0;
};

} // namespace kolvi
