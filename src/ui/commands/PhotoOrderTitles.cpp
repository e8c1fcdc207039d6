/*
 * Maps the sort order and density enums to two kinds of string: a title key still to be translated
 * for display, and the language-independent raw value. Both come straight from the enum value,
 * with no state kept.
 */
#include "ui/commands/PhotoOrderTitles.h"

#include "l10n/AppL10n.h"

namespace borealith::ui {

QString sortOrderTitleKey(library::PhotoSortOrder order)
{
    using library::PhotoSortOrder;
    switch (order) {
    case PhotoSortOrder::captureDateDescending: return L10N_KEY("拍摄时间 · 新到旧");
    case PhotoSortOrder::captureDateAscending: return L10N_KEY("拍摄时间 · 旧到新");
    case PhotoSortOrder::filenameAscending: return L10N_KEY("文件名 · A–Z");
    case PhotoSortOrder::filenameDescending: return L10N_KEY("文件名 · Z–A");
    }
    // Reached only by a value outside the enumerators, which gets a null string.
    return {};
}

QString gridDensityTitleKey(library::PhotoGridDensity density)
{
    using library::PhotoGridDensity;
    switch (density) {
    case PhotoGridDensity::compact: return L10N_KEY("小");
    case PhotoGridDensity::comfortable: return L10N_KEY("中");
    case PhotoGridDensity::large: return L10N_KEY("大");
    }
    return {};
}

QString rawValueOf(library::PhotoSortOrder order)
{
    const std::string_view raw = platform::json::rawValue(order);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

QString rawValueOf(library::PhotoGridDensity density)
{
    const std::string_view raw = platform::json::rawValue(density);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

} // namespace borealith::ui
