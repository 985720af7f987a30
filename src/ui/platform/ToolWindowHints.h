// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

namespace kolvi {

// Keeps a tool window out of task bars and the window manager's task switcher
// (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER under X11; nothing elsewhere).
// Called before each show: a window manager drops the state of a window that
// is hidden, and Qt keeps states already set when it maps the window.
void KeepOutOfTaskSwitcher(QWindow* window);

} // namespace kolvi
