// SPDX-License-Identifier: MIT
#pragma once

namespace kolvi {

// Application title, icon, the UI font (resolved to a face that exists here),
// the system colour table and context menus on the release, once the
// application object exists.
void SetUpApplication();

} // namespace kolvi
