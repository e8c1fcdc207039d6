/*
 * Decides how a command reads and whether it may run, from the optional callbacks and the
 * per-place overrides in its declaration. The title, identifier and symbol lookups share one
 * search over `placeTitles`. `perform` goes through `enabledFor`, so a disabled command does
 * nothing. A missing callback means yes for offering and enabling, but no for the check mark.
 */
#include "appcore/commands/Command.h"

#include "l10n/AppL10n.h"

namespace borealith::appcore {

QString CommandTitle::translated(l10n::AppLanguage language) const
{
    if (arguments.empty()) return l10n::AppL10n::string(key, language);
    if (!argumentsAreKeys) return l10n::AppL10n::formatWithArguments(key, language, arguments);
    std::vector<l10n::FormatArgument> translatedArguments;
    // An argument that is a key is read as text in the C locale, so the user's number formatting
    // cannot alter the key before it is looked up.
    for (const l10n::FormatArgument& argument : arguments)
        translatedArguments.emplace_back(l10n::AppL10n::string(argument.asText(QLocale::c()), language));
    return l10n::AppL10n::formatWithArguments(key, language, translatedArguments);
}

namespace {

// The first of the place's own readings that holds now and gives `field`.
const PlaceTitle* inPlace(const std::vector<PlaceTitle>& readings, CommandPlace place, QString PlaceTitle::*field)
{
    // Declaration order decides. An entry with an empty field, or whose `when` is false, is passed
    // over, so a later one for the same place can still answer.
    for (const PlaceTitle& own : readings)
        if (own.place == place && !(own.*field).isEmpty() && (!own.when || own.when())) return &own;
    return nullptr;
}

} // namespace

CommandTitle Command::titleFor(const CommandTarget& target, std::optional<CommandPlace> place) const
{
    // The place's own title wins even over the `title` callback, and takes no arguments.
    if (place)
        if (const PlaceTitle* own = inPlace(placeTitles, *place, &PlaceTitle::titleKey)) return {own->titleKey, {}};
    if (title) return title(target);
    return {titleKey, {}};
}

QString Command::identifierIn(CommandPlace place) const
{
    const PlaceTitle* own = inPlace(placeTitles, place, &PlaceTitle::identifier);
    return own ? own->identifier : id;
}

QString Command::symbolIn(CommandPlace place) const
{
    const PlaceTitle* own = inPlace(placeTitles, place, &PlaceTitle::symbol);
    return own ? own->symbol : QString();
}

bool Command::offeredFor(const CommandTarget& target) const
{
    return !isOffered || isOffered(target);
}

bool Command::offeredIn(CommandPlace place, const CommandTarget& target) const
{
    if (!offeredFor(target)) return false;
    return !omittedWhileDisabledIn.testFlag(place) || enabledFor(target, place);
}

bool Command::enabledFor(const CommandTarget& target, std::optional<CommandPlace> place) const
{
    // Tested before `isEnabled`, so `perform` in such a place calls `run` even when `isEnabled`
    // would refuse.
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
