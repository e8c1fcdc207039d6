#pragma once

// The pages of the settings window, in sidebar order: general, export and library in the first
// group, about alone in the second.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace borealith::settings {

enum class SettingsDestination { general, export_, library, about };

inline constexpr std::array<SettingsDestination, 4> kAllSettingsDestinations{
    SettingsDestination::general, SettingsDestination::export_, SettingsDestination::library,
    SettingsDestination::about};

QString rawValue(SettingsDestination destination);
std::optional<SettingsDestination> settingsDestinationFromRawValue(const QString& raw);
// The page's title, a translation key ("通用", "默认导出", "图库", "关于").
QString title(SettingsDestination destination);
// The symbol drawn beside the title.
QString systemImage(SettingsDestination destination);

// The sidebar's two groups.
std::vector<std::vector<SettingsDestination>> sidebarGroups();

// The page an Up (-1) or Down (+1) arrow moves to from `current`: the neighbour across groups,
// held at the first and the last page (no wrap-around).
SettingsDestination movedSelection(SettingsDestination current, int offset);

} // namespace borealith::settings
