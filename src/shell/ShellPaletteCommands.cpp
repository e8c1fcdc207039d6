// The command palette's list: the window's commands that the palette offers at this moment, built
// afresh each time the palette opens so that titles that depend on state (select, favourites
// only) read as they are then.

#include "shell/ShellViewController.h"

#include "appcore/AppPreferences.h"
#include "appcore/commands/CommandShortcuts.h"
#include "l10n/AppL10n.h"

namespace borealith::shell {

std::vector<PaletteCommand> ShellViewController::makePaletteCommands()
{
    const auto language = m_stores.preferences->language();
    std::vector<PaletteCommand> commands;
    for (appcore::Command& command : m_commands.commands()) {
        if (!command.places.testFlag(appcore::CommandPlace::palette) || !command.offeredFor()) continue;
        const QString subtitle =
            command.subtitleKey.isEmpty() ? QString() : l10n::AppL10n::string(command.subtitleKey, language);
        commands.push_back({command.id, command.titleFor({}, appcore::CommandPlace::palette).key, subtitle,
                            command.symbol, command.keywords, appcore::shortcutText(command.id),
                            [run = std::move(command)] { run.perform({}, appcore::CommandPlace::palette); }});
    }
    return commands;
}

} // namespace borealith::shell
