#pragma once

// A control's name with its key in brackets, as tooltips show it: full-width brackets after a
// Chinese or Japanese name ("添加边框（Ctrl+E）"), plain ones after a Latin one ("Add Frame (Ctrl+E)").

#include <QString>

namespace borealith::ui {

QString withShortcutHint(const QString& title, const QString& shortcut);

} // namespace borealith::ui
