/*
 * Turns the sidebar entry, favourites switch, query, sort order and shuffle ranks into one request
 * to the library store, whose answer is the ordered list on show. Shuffling, range extension and
 * selecting everything start from that list, so they follow what the window displays. The
 * selection is an ordered list of ids: its last element anchors the next range, and its length
 * stays within maxSelection. Selection mode is a separate flag, which the methods here switch by
 * differing rules.
 */
#include "browser/model/LibraryModel.h"

#include <algorithm>
#include <random>

namespace borealith::browser {

namespace {

using appcore::SidebarSelection;
using library::PhotoSortOrder;
using photo::PhotoAsset;

QString rawSortKey(PhotoSortOrder order)
{
    const std::string_view raw = platform::json::rawValue(order);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

QList<QUuid> idsOf(const std::vector<PhotoAsset>& photos, std::size_t limit = SIZE_MAX)
{
    QList<QUuid> ids;
    const std::size_t count = std::min(limit, photos.size());
    ids.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i) ids.append(photos[i].id);
    return ids;
}

} // namespace

// The raw, favourites and framed entries fix the filter and return before the favourites switch is
// read; under other entries the switch picks between favourites and everything.
library::PhotoLibraryFilter LibraryModel::photoFilter() const
{
    const SidebarSelection& entry = m_selection.get();
    switch (entry.kind()) {
    case SidebarSelection::Kind::raw: return library::PhotoLibraryFilter::raw;
    case SidebarSelection::Kind::favorites: return library::PhotoLibraryFilter::favorites;
    case SidebarSelection::Kind::framed: return library::PhotoLibraryFilter::framed;
    default: break;
    }
    return m_favoritesOnly.get() ? library::PhotoLibraryFilter::favorites : library::PhotoLibraryFilter::all;
}

QString LibraryModel::sortCacheKey() const
{
    const QString key = rawSortKey(m_sortOrder.get());
    if (m_shuffleRanks.get().isEmpty()) return key;
    // Two shuffles under one sort order differ by nothing but their ranks, so the revision sets
    // their keys apart: a third shuffle ends in "|shuffle:3".
    return key + QStringLiteral("|shuffle:") + QString::number(m_shuffleRevision.get());
}

// Ranked photos come first by rank, and those the shuffle did not cover follow in the plain sort
// order. With A ranked 0, B ranked 1 and C unranked, the result is A, B, C.
bool LibraryModel::rankedBefore(const PhotoAsset& a, const PhotoAsset& b, const QHash<QUuid, qint64>& ranks,
                                PhotoSortOrder order) const
{
    const auto rankA = ranks.constFind(a.id);
    const auto rankB = ranks.constFind(b.id);
    const bool hasA = rankA != ranks.constEnd();
    const bool hasB = rankB != ranks.constEnd();
    if (hasA && hasB && *rankA != *rankB) return *rankA < *rankB;
    if (hasA != hasB) return hasA;
    return library::areInIncreasingOrder(order, a, b);
}

const std::vector<PhotoAsset>& LibraryModel::visiblePhotos()
{
    const PhotoSortOrder order = m_sortOrder.get();
    const QHash<QUuid, qint64>& ranks = m_shuffleRanks.get();
    const QString sortKey = sortCacheKey();
    std::function<bool(const PhotoAsset&, const PhotoAsset&)> ordering;
    if (ranks.isEmpty()) {
        ordering = library::PhotoOrdering{order};
    } else {
        // The ranks are captured by value, so the comparison keeps its own table whatever later
        // happens to m_shuffleRanks.
        ordering = [this, ranks, order](const PhotoAsset& a, const PhotoAsset& b) {
            return rankedBefore(a, b, ranks, order);
        };
    }
    // Reads the entry, and the favourites switch only where it applies.
    const library::PhotoLibraryFilter filter = photoFilter();
    return store().visiblePhotos(filter, m_query.get(), sortKey, ordering);
}

void LibraryModel::shufflePhotos()
{
    const QList<QUuid> current = idsOf(visiblePhotos());
    // Fewer than two photos have no other order, so ranks and revision stay as they were.
    if (current.size() < 2) return;
    QList<QUuid> shuffled = current;
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::shuffle(shuffled.begin(), shuffled.end(), generator);
    // Every shuffle changes the order.
    if (shuffled == current) std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
    QHash<QUuid, qint64> ranks;
    ranks.reserve(shuffled.size());
    for (qsizetype i = 0; i < shuffled.size(); ++i) ranks.insert(shuffled[i], qint64(i));
    m_shuffleRanks.set(std::move(ranks));
    m_shuffleRevision.set(m_shuffleRevision.peek() + 1);
}

// At the limit a new id is ignored, while a selected one can still be removed.
void LibraryModel::toggleSelection(const QUuid& id)
{
    const QList<QUuid>& selected = m_selectedIDs.peek();
    if (selected.contains(id)) {
        m_selectedIDs.mutate([&id](QList<QUuid>& ids) { ids.removeOne(id); });
    } else if (selected.size() < maxSelection) {
        m_selectedIDs.mutate([&id](QList<QUuid>& ids) { ids.append(id); });
    }
    // Removing the last id leaves selection mode as it is; a selection that still holds something
    // switches it on.
    if (!m_selectedIDs.peek().isEmpty()) setSelecting(true);
}

void LibraryModel::extendSelection(const QUuid& target)
{
    const QList<QUuid> visible = idsOf(visiblePhotos());
    const QList<QUuid>& selected = m_selectedIDs.peek();
    // The anchor is the id added last. Without one, or when it or the target is not on show, there
    // is no range and the call becomes a plain toggle.
    const qsizetype anchorAt = selected.isEmpty() ? -1 : visible.indexOf(selected.last());
    const qsizetype targetAt = visible.indexOf(target);
    if (anchorAt < 0 || targetAt < 0) {
        toggleSelection(target);
        return;
    }
    QList<QUuid> extended = selected;
    const QSet<QUuid> present(selected.begin(), selected.end());
    // Runs in visible order whichever end the anchor is. With A to E on show and D selected,
    // extending to B gives D, B, C, so C anchors the next range.
    for (qsizetype i = std::min(anchorAt, targetAt); i <= std::max(anchorAt, targetAt); ++i) {
        if (extended.size() >= maxSelection) break;
        if (!present.contains(visible[i])) extended.append(visible[i]);
    }
    setSelectedIDs(std::move(extended));
    setSelecting(true);
}

void LibraryModel::setSelection(QList<QUuid> ids)
{
    if (ids.size() > maxSelection) ids.resize(maxSelection);
    // Taken before the move below, after which ids can no longer be relied on. An empty list
    // therefore also ends selection mode, unlike clearSelection.
    const bool selecting = !ids.isEmpty();
    setSelectedIDs(std::move(ids));
    setSelecting(selecting);
}

void LibraryModel::selectAll()
{
    setSelecting(true);
    setSelectedIDs(idsOf(visiblePhotos(), maxSelection));
}

void LibraryModel::pruneSelection(const QSet<QUuid>& visibleIDs)
{
    const QList<QUuid>& selected = m_selectedIDs.peek();
    // Returns without touching the selection when nothing has to go, which includes an empty
    // selection.
    if (std::all_of(selected.begin(), selected.end(), [&](const QUuid& id) { return visibleIDs.contains(id); })) return;
    m_selectedIDs.mutate(
        [&](QList<QUuid>& ids) { ids.removeIf([&](const QUuid& id) { return !visibleIDs.contains(id); }); });
}

void LibraryModel::toggleSelectionMode()
{
    m_isSelecting.mutate([](bool& on) { on = !on; });
    // Leaving the mode drops the selection, so entering it again starts empty.
    if (!m_isSelecting.peek()) setSelectedIDs({});
}

} // namespace borealith::browser
