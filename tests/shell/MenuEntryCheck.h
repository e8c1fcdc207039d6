#pragma once

// Whether an entry of one of the window's menus is what the command registry says it is.

#include "appcore/commands/CommandRegistry.h"
#include "appcore/commands/CommandShortcuts.h"
#include "l10n/AppLanguage.h"
#include "ui/commands/CommandActions.h"

#include <QAction>

#include <optional>

#include <gtest/gtest.h>

namespace borealith::testing {

// Checks `entry` as it stands in `place` for `target`: a command of `commands` shown there, with
// its title in `language`, its first shortcut, and a submenu only where the command makes one.
// Returns the command's id; none when the entry is no command of the window.
inline std::optional<QString> expectEntryOfRegistry(const QAction& entry, const appcore::CommandRegistry& commands,
                                                    appcore::CommandPlace place, const QList<QUuid>& target,
                                                    l10n::AppLanguage language)
{
    const QString id = ui::CommandActions::commandOf(&entry);
    if (id.isEmpty()) {
        ADD_FAILURE() << "an entry that is no command: " << entry.text().toStdString();
        return std::nullopt;
    }
    const std::optional<appcore::Command> command = commands.find(id);
    if (!command) {
        ADD_FAILURE() << "an entry of no command of the window: " << id.toStdString();
        return std::nullopt;
    }
    EXPECT_TRUE(command->places.testFlag(place)) << id.toStdString();
    EXPECT_EQ(entry.text(), command->titleFor(target, place).translated(language)) << id.toStdString();
    EXPECT_EQ(entry.shortcut(), appcore::commandShortcuts(id).value(0)) << id.toStdString();
    // A submenu is a command's own list of entries.
    if (entry.menu()) {
        EXPECT_TRUE(command->submenu) << id.toStdString();
    }
    return id;
}

} // namespace borealith::testing
