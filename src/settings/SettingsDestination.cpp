/*
 * Ties each settings page to its raw name, title key and symbol through one constant table, and
 * defines the sidebar's grouping. Lookups by page index the table directly, while the lookup by
 * raw name searches it. Arrow key movement is derived from the groups, so a change to their order
 * changes the keyboard order too.
 */
#include "settings/SettingsDestination.h"

#include "l10n/AppL10n.h"

#include <algorithm>

namespace borealith::settings {

namespace {

struct Entry {
    SettingsDestination destination;
    const char* raw;
    QString title;
    const char* symbol;
};

// The rows must stand in the order of the enum, because entry() uses the enum value as an
// unchecked index: `about` is 3 and so reads the fourth row. The table is built on the first call
// and shared afterwards.
const std::array<Entry, 4>& entries()
{
    static const std::array<Entry, 4> table{{
        {SettingsDestination::general, "general", L10N_KEY("通用"), "gearshape"},
        {SettingsDestination::export_, "export", L10N_KEY("默认导出"), "square.and.arrow.up"},
        {SettingsDestination::library, "library", L10N_KEY("图库"), "photo.on.rectangle.angled"},
        {SettingsDestination::about, "about", L10N_KEY("关于"), "info.circle"},
    }};
    return table;
}

const Entry& entry(SettingsDestination destination)
{
    return entries()[std::size_t(destination)];
}

} // namespace

QString rawValue(SettingsDestination destination)
{
    return QString::fromLatin1(entry(destination).raw);
}

// The match is exact and case-sensitive; an unknown or empty name gives nullopt, and the caller
// picks the fallback.
std::optional<SettingsDestination> settingsDestinationFromRawValue(const QString& raw)
{
    for (const Entry& e : entries())
        if (raw == QLatin1String(e.raw)) return e.destination;
    return std::nullopt;
}

QString title(SettingsDestination destination)
{
    return entry(destination).title;
}

QString systemImage(SettingsDestination destination)
{
    return QString::fromLatin1(entry(destination).symbol);
}

std::vector<std::vector<SettingsDestination>> sidebarGroups()
{
    return {{SettingsDestination::general, SettingsDestination::export_, SettingsDestination::library},
            {SettingsDestination::about}};
}

SettingsDestination movedSelection(SettingsDestination current, int offset)
{
    std::vector<SettingsDestination> order;
    for (const auto& group : sidebarGroups()) order.insert(order.end(), group.begin(), group.end());
    const auto found = std::find(order.begin(), order.end(), current);
    // The position is a signed int so that a step below zero can be clamped before the cast to an
    // index. From `library` (2), +1 gives 3, `about`; from `about`, +1 gives 4, held at 3; from
    // `general`, -1 is held at 0.
    const int position = int(found - order.begin());
    return order[std::size_t(std::clamp(position + offset, 0, int(order.size()) - 1))];
}

} // namespace borealith::settings
