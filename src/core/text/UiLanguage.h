// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kolvi {

// The languages kolvi speaks: its own Japanese, and English for everyone else.
enum class UiLanguage { Japanese, English };

// What the environment asks for, read as gettext reads it: the locale of
// messages is LC_ALL, else LC_MESSAGES, else LANG (empty counts as unset);
// the C and POSIX locales (and no locale at all) keep kolvi's own Japanese
// and ignore LANGUAGE; otherwise the first entry of LANGUAGE's list, else the
// locale, decides: Japanese for "ja...", English for any other language.
UiLanguage ChooseUiLanguage(std::string_view language, std::string_view lcAll,
                            std::string_view lcMessages, std::string_view lang);

} // namespace kolvi
