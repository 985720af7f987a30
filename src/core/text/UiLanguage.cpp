// SPDX-License-Identifier: MIT
#include "core/text/UiLanguage.h"

namespace kolvi {

namespace {

// "C", "POSIX", "C.UTF-8" and the like: the program's own texts.
bool IsProgramLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX";
}

UiLanguage LanguageOf(std::string_view locale) {
    const bool japanese =
        locale.starts_with("ja") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' ||
                                     locale[2] == '@' || locale[2] == '-');
    return japanese ? UiLanguage::Japanese : UiLanguage::English;
}

} // namespace

UiLanguage ChooseUiLanguage(std::string_view language, std::string_view lcAll,
                            std::string_view lcMessages, std::string_view lang) {
    const std::string_view locale = !lcAll.empty()        ? lcAll
                                    : !lcMessages.empty() ? lcMessages
                                                          : lang;
    if (IsProgramLocale(locale)) {
        return UiLanguage::Japanese;
    }
    // LANGUAGE is a list in order of preference; its first entry counts.
    const std::string_view first = language.substr(0, language.find(':'));
    return LanguageOf(first.empty() ? locale : first);
}

} // namespace kolvi
