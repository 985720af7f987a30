// SPDX-License-Identifier: MIT
#include "ui/shortcuts/ShortcutMenuStyle.h"

#include "ui/common/ShortcutKeys.h"
#include "ui/common/ShortcutText.h"

#include <QStyleOptionMenuItem>

namespace kolvi {

QString WithShortcutText(const QString& itemText) {
    // Only the text after the first tab is rewritten, and only when it parses as exactly one
    // combination that maps to a nonzero code; otherwise the item keeps its text.
    const qsizetype tab = itemText.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        return itemText;
    }
    const QKeySequence keys =
        QKeySequence::fromString(itemText.mid(tab + 1), QKeySequence::NativeText);
    const std::uint16_t code = keys.count() == 1 ? ShortcutFromKeyCombination(keys[0]) : 0;
    if (code == 0) {
        return itemText;
    }
    return itemText.left(tab + 1) + ShownShortcut(code);
}

void ShortcutMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == CE_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // The rewritten text goes into a copy of the option, so the caller's item is left as
            // it was.
            QStyleOptionMenuItem renamed(*item);
            renamed.text = WithShortcutText(item->text);
            QProxyStyle::drawControl(element, &renamed, painter, widget);
            return;
        }
    }
    // Other elements, and options that are not menu items, are drawn unchanged.
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace kolvi
