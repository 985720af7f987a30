// SPDX-License-Identifier: MIT
#include "core/text/UiLanguage.h"

#include <gtest/gtest.h>

namespace kolvi {
namespace {

// The rows expect the first non-empty one of LC_ALL, LC_MESSAGES and LANG to choose the locale,
// and an empty, C, C.UTF-8 or POSIX locale to give Japanese, with POSIX ignoring LANGUAGE;
// otherwise LANGUAGE's first entry decides.
TEST(UiLanguage, JapaneseFirstOrTheProgramLocaleKeepsJapaneseElseEnglish) {
    struct Row {
        const char* name;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        UiLanguage expected;
    };
    using enum UiLanguage;
    // 'fr:ja' gives English because only LANGUAGE's first entry counts, and 'jav_ID' gives English
    // because a code that merely starts with "ja" is not Japanese.
    const Row rows[] = {
        {"nothing set", "", "", "", "", Japanese},
        {"C", "", "", "", "C", Japanese},
        {"C.UTF-8", "", "", "", "C.UTF-8", Japanese},
        {"POSIX ignores LANGUAGE", "en", "", "", "POSIX", Japanese},
        {"ja_JP.UTF-8", "", "", "", "ja_JP.UTF-8", Japanese},
        {"en_US.UTF-8", "", "", "", "en_US.UTF-8", English},
        {"de_DE", "", "", "", "de_DE", English},
        {"LC_ALL before LANG", "", "en_GB.UTF-8", "", "ja_JP.UTF-8", English},
        {"LC_MESSAGES before LANG", "", "", "ja_JP.UTF-8", "en_US.UTF-8", Japanese},
        {"LC_ALL before LC_MESSAGES", "", "ja_JP", "en_US", "", Japanese},
        {"LC_ALL=C beats LANG", "", "C", "", "en_US.UTF-8", Japanese},
        {"LANGUAGE's first entry", "ja:en", "", "", "en_US.UTF-8", Japanese},
        {"LANGUAGE with English first", "en_US:ja", "", "", "ja_JP.UTF-8", English},
        {"Japanese after another language", "fr:ja", "", "", "ja_JP.UTF-8", English},
        {"'jav' is not Japanese", "", "", "", "jav_ID", English},
    };
    for (const Row& row : rows) {
        // The row name labels any failure, since one loop checks every case.
        EXPECT_EQ(ChooseUiLanguage(row.language, row.lcAll, row.lcMessages, row.lang), row.expected)
            << row.name;
    }
}

} // namespace
} // namespace kolvi
