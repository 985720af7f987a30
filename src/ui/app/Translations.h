// SPDX-License-Identifier: MIT
#pragma once

#include "core/text/UiLanguage.h"

namespace kolvi {

// Installs the translations of the language the environment asks for (see
// ChooseUiLanguage): kolvi's English catalogue, or, for Japanese, Qt's own
// Japanese texts for its dialogs and the edits' menus. Before any window.
UiLanguage InstallTranslations();

} // namespace kolvi
