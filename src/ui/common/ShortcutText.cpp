// SPDX-License-Identifier: MIT
#include "ui/common/ShortcutText.h"

#include "core/shortcuts/ShortcutCode.h"

#include <QCoreApplication>

namespace kolvi {

namespace {

// The key's own name follows the last "+" of the modifiers ("Shift+Ctrl+" are
// the same in every language); a key named "+" has none before it.
qsizetype KeyNameStart(const QString& text) {
    const qsizetype plus = text.lastIndexOf(QLatin1Char('+'), text.size() - 2);
    return plus < 0 ? 0 : plus + 1;
}

} // namespace

QString ShownShortcut(std::uint16_t code) {
    const QString text = QString::fromStdString(ShortcutToText(code));
    const qsizetype key = KeyNameStart(text);
    return text.left(key) +
           QCoreApplication::translate("KeyNames", text.mid(key).toUtf8().constData());
}

std::uint16_t ShortcutShownAs(const QString& text) {
    const qsizetype key = KeyNameStart(text);
    QString stored = text;
    // A translated key name back to the name the codes know.
    for (int virtualKey = 1; virtualKey < 256; ++virtualKey) {
        const auto plain = static_cast<std::uint16_t>(virtualKey);
        if (ShownShortcut(plain) == text.mid(key)) {
            stored = text.left(key) + QString::fromStdString(ShortcutToText(plain));
            break;
        }
    }
    return TextToShortcut(stored.toStdString());
}

} // namespace kolvi
