// SPDX-License-Identifier: MIT
#include "ui/app/ApplicationSetup.h"

#include "ui/app/ContextMenuOnRelease.h"
#include "ui/app/DeferredIconStyle.h"
#include "ui/app/Translations.h"
#include "ui/app/XpmImage.h"

#include "ui/platform/SystemColors.h"
#include "ui/shortcuts/ShortcutMenuStyle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace kolvi {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("kolvi"));
    InstallTranslations();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(XpmImage(QStringLiteral(":/kolvi.xpm")))));
    // The desktop entry an installation puts down, for desktops that match
    // windows to their entries by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kolvi.Kolvi"));
    // The window's Japanese face and the code box's terminal face have other names here.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("Terminal"), QStringLiteral("DejaVu Sans Mono"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    // The proxies wrap the style the platform chose; the application owns them.
    QApplication::setStyle(new DeferredIconStyle(new ShortcutMenuStyle));
    RefreshSystemColors(QApplication::palette());
    qApp->installEventFilter(new ContextMenuOnRelease(qApp));
}

} // namespace kolvi
