#pragma once

// A menu as one line per item, for comparing menus in tests: "—" for a separator, " ✓" after a
// checked item, " (off)" after a disabled one.

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace borealith::testing {

inline QStringList describe(const QMenu& menu)
{
    QStringList rows;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            rows << QStringLiteral("—");
            continue;
        }
        QString row = action->text();
        if (action->isChecked()) row += QStringLiteral(" ✓");
        if (!action->isEnabled()) row += QStringLiteral(" (off)");
        rows << row;
    }
    return rows;
}

} // namespace borealith::testing
