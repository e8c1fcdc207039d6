#include "appcore/commands/Command.h"

#include "l10n/AppL10n.h"

namespace borealith::appcore {

QString CommandTitle::translated(l10n::AppLanguage language) const
{
    if (arguments.empty()) return l10n::AppL10n::string(key, language);
    if (!argumentsAreKeys) return l10n::AppL10n::formatWithArguments(key, language, arguments);
    std::vector<l10n::FormatArgument> translatedArguments;
    for (const l10n::FormatArgument& argument : arguments)
        translatedArguments.emplace_back(l10n::AppL10n::string(argument.asText(QLocale::c()), language));
    return l10n::AppL10n::formatWithArguments(key, language, translatedArguments);
}

CommandTitle Command::titleFor(const CommandTarget& target, std::optional<CommandPlace> place) const
{
    if (title) return title(target);
    if (place)
        for (const PlaceTitle& own : placeTitles)
            if (own.place == *place) return {own.titleKey, {}};
    return {titleKey, {}};
}

bool Command::offeredFor(const CommandTarget& target) const
{
    return !isOffered || isOffered(target);
}

bool Command::enabledFor(const CommandTarget& target, std::optional<CommandPlace> place) const
{
    if (place && alwaysEnabledIn.testFlag(*place)) return true;
    return !isEnabled || isEnabled(target);
}

bool Command::checked() const
{
    return isChecked && isChecked();
}

void Command::perform(const CommandTarget& target, std::optional<CommandPlace> place) const
{
    if (run && enabledFor(target, place)) run(target);
}

} // namespace borealith::appcore
