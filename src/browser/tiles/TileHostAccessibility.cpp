/*
 * Turns the photo tiles now in view into elements for assistive technology. Tiles are filtered
 * against the last layout pass, put in reading order and matched by key with an element from the
 * cache, or given a new one, which is then filled in. Image state comes from the tile, selection
 * and current photo from the host, and the wording goes through AppL10n. Each completed run
 * replaces the cache with the elements it returns.
 */
#include "l10n/AppL10n.h"
#include "browser/tiles/TileHost.h"
#include "photo/PhotoFormat.h"

#include <algorithm>

namespace borealith::browser {

namespace {

// Format and pixel size are always present, the other parts only when they apply: a favourite
// without a frame gives three parts and two separators.
QString helpText(const photo::PhotoAsset& photo, l10n::AppLanguage language)
{
    QStringList parts{photo::PhotoFormats::rawValue(photo.format),
                      l10n::AppL10n::string(photo.metadata.pixelSizeText(), language)};
    if (photo.isFavorite) parts << l10n::AppL10n::string(QStringLiteral("已收藏"), language);
    if (photo.hasFrame) parts << l10n::AppL10n::string(QStringLiteral("已处理边框"), language);
    return parts.join(l10n::AppL10n::string(QStringLiteral("，"), language));
}

QString loadState(const TileLayer& tile, l10n::AppLanguage language)
{
    // The tier is tested before the failure flag: a tile that shows a 512 image and fails to load
    // 1024 still counts as loaded.
    if (tile.loadedTier() >= 1) return l10n::AppL10n::string(QStringLiteral("已加载"), language);
    if (tile.failed()) return l10n::AppL10n::string(QStringLiteral("加载失败"), language);
    return l10n::AppL10n::string(QStringLiteral("正在加载"), language);
}

} // namespace

std::vector<std::shared_ptr<TileAccessibilityElement>>
TileHost::accessibilityElements(const std::function<void(const QUuid&)>& press, const FrameConversion& toScreen,
                                l10n::AppLanguage language)
{
    if (!m_lastPass) return {};
    std::vector<TileLayer*> tiles;
    // The photo test also guards the dereference of tile->photo() in the loop below.
    for (const auto& tile : m_live)
        if (!tile->isHidden() && tile->photo() && tile->frame().intersects(m_lastPass->visibleRect))
            tiles.push_back(tile.get());
    // Reading order: rows whose tops differ by more than a point top to bottom, else left to right.
    std::sort(tiles.begin(), tiles.end(), [](const TileLayer* a, const TileLayer* b) {
        const double ay = a->frame().top();
        const double by = b->frame().top();
        if (std::abs(ay - by) > 1) return ay < by;
        return a->frame().left() < b->frame().left();
    });

    // Indices start at 0, hence the + 1 further down: index 4 of 20 photos is announced as photo 5
    // of 20.
    QHash<QString, int> placedAt;
    for (const TilePlacement& placement : m_lastPass->placements) placedAt.insert(placement.key, placement.index);
    const qint64 count = qint64(m_photos->size());
    const QString separator = l10n::AppL10n::string(QStringLiteral("，"), language);

    QHash<QString, std::shared_ptr<TileAccessibilityElement>> built;
    std::vector<std::shared_ptr<TileAccessibilityElement>> elements;
    elements.reserve(tiles.size());
    for (TileLayer* tile : tiles) {
        const photo::PhotoAsset& photo = *tile->photo();
        // Reusing the element by key lets a client that still holds it see the new values.
        std::shared_ptr<TileAccessibilityElement> element = m_accessibilityCache.value(tile->key());
        if (!element) element = std::make_shared<TileAccessibilityElement>();
        const bool selected = m_selectedIDs.contains(photo.id);
        element->photoID = photo.id;
        element->screenFrame = toScreen ? toScreen(tile->frame()) : QRectF();
        element->onPress = press;
        element->label = photo.filename;
        element->identifier = QStringLiteral("photo-card-") + photo.filename;
        element->help = helpText(photo, language);
        const QString state = loadState(*tile, language);
        element->position = l10n::AppL10n::format(QStringLiteral("第 %lld 张，共 %lld 张"), language,
                                                  qint64(placedAt.value(tile->key())) + 1, count);
        if (m_showsSelectionChecks) {
            const QString mark = selected ? l10n::AppL10n::string(QStringLiteral("已选择"), language)
                                          : l10n::AppL10n::string(QStringLiteral("未选择"), language);
            element->value = mark + separator + state;
        } else {
            element->value = state;
        }
        element->description = element->position + separator + element->value + separator + element->help;
        element->isSelected = selected;
        element->isChoosing = m_showsSelectionChecks;
        // Both flags are false once any tier is loaded, and they cannot both be true, which
        // matches the text from loadState.
        element->isLoading = tile->loadedTier() < 1 && !tile->failed();
        element->hasFailed = tile->loadedTier() < 1 && tile->failed();
        element->isCurrent = m_currentKey == tile->key();
        // The map takes its copy of the pointer first, since the move on the next line leaves
        // element empty.
        built.insert(tile->key(), element);
        elements.push_back(std::move(element));
    }
    m_accessibilityCache = std::move(built);
    return elements;
}

} // namespace borealith::browser
