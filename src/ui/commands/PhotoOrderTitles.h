#pragma once

// The names of the photo sort orders and thumbnail sizes, as translation keys, shared by the
// menus, the command palette and the library footer.
//
//   menu->addAction(AppL10n::string(sortOrderTitleKey(order), language));

#include "library/PhotoGridDensity.h"
#include "library/PhotoSortOrder.h"

#include <QString>

#include <array>

namespace borealith::ui {

inline constexpr std::array<library::PhotoSortOrder, 4> allSortOrders{
    library::PhotoSortOrder::captureDateDescending, library::PhotoSortOrder::captureDateAscending,
    library::PhotoSortOrder::filenameAscending, library::PhotoSortOrder::filenameDescending};
inline constexpr std::array<library::PhotoGridDensity, 3> allGridDensities{
    library::PhotoGridDensity::compact, library::PhotoGridDensity::comfortable, library::PhotoGridDensity::large};

// "拍摄时间 · 新到旧", "拍摄时间 · 旧到新", "文件名 · A–Z", "文件名 · Z–A".
QString sortOrderTitleKey(library::PhotoSortOrder order);
// "小", "中", "大".
QString gridDensityTitleKey(library::PhotoGridDensity density);
// The stored raw value ("captureDateDescending", "compact", …).
QString rawValueOf(library::PhotoSortOrder order);
QString rawValueOf(library::PhotoGridDensity density);

} // namespace borealith::ui
