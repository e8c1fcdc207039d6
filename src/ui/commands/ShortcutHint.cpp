/*
 * Appends a shortcut to a title in brackets that suit the title's script; an empty shortcut leaves
 * the title bare.
 */
#include "ui/commands/ShortcutHint.h"

#include <algorithm>

namespace borealith::ui {

QString withShortcutHint(const QString& title, const QString& shortcut)
{
    if (shortcut.isEmpty()) return title;
    // One character from U+2E80 up is enough; "·" (U+00B7) doesn't count.
    const bool ideographic = std::any_of(title.begin(), title.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
    return ideographic ? title + QStringLiteral("（") + shortcut + QStringLiteral("）")
                       : title + QStringLiteral(" (") + shortcut + QLatin1Char(')');
}

} // namespace borealith::ui
