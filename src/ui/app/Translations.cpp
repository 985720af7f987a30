// SPDX-License-Identifier: MIT
#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

// The catalogue lives in the static UI library; the linker keeps it only when asked.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(kolvi_translations);
}

namespace kolvi {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void Install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

UiLanguage InstallTranslations() {
    InitTranslationResources();
    const UiLanguage language = ChooseUiLanguage(Environment("LANGUAGE"), Environment("LC_ALL"),
                                                 Environment("LC_MESSAGES"), Environment("LANG"));
    if (language == UiLanguage::English) {
        Install(QStringLiteral("kolvi_en"), QStringLiteral(":/i18n"));
    } else {
        // kolvi's source texts are Japanese already; Qt's are English.
        Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return language;
}

} // namespace kolvi
