/*
 * Builds routes by wrapping one payload struct in the variant, and hashes them by case and
 * payload. Equal routes hash alike, because the hash reads nothing that equality ignores.
 */
#include "appcore/AppRoute.h"

#include "appcore/HashCombine.h"

namespace borealith::appcore {

AppRoute AppRoute::viewer(QUuid photoID, PhotoBrowsingContext context, std::optional<qint64> initialPreviewPixelSize)
{
    return AppRoute(Viewer{photoID, std::move(context), initialPreviewPixelSize});
}

AppRoute AppRoute::editor(QUuid photoID)
{
    return AppRoute(Editor{photoID});
}

AppRoute AppRoute::batchEditor(QList<QUuid> photoIDs)
{
    return AppRoute(BatchEditor{std::move(photoIDs)});
}

std::size_t hashValue(const AppRoute& route, std::size_t seed)
{
    using hashing::combine;
    // The index follows the order of the types in Value, so reordering them changes the hashes.
    seed = combine(seed, route.value().index());
    if (const auto* viewer = route.asViewer()) {
        seed = combine(seed, viewer->photoID);
        // Adds the context's id alone, so routes differing just in the context's photos collide
        // yet compare unequal.
        seed = hashValue(viewer->context, seed);
        if (viewer->initialPreviewPixelSize) {
            // A size of 0 feeds 1 then 0, while an absent size feeds a single 0.
            seed = combine(seed, std::size_t(1));
            seed = combine(seed, std::size_t(*viewer->initialPreviewPixelSize));
        } else {
            seed = combine(seed, std::size_t(0));
        }
    } else if (const auto* editor = route.asEditor()) {
        seed = combine(seed, editor->photoID);
    } else if (const auto* batch = route.asBatchEditor()) {
        seed = combine(seed, std::size_t(batch->photoIDs.size()));
        for (const QUuid& id : batch->photoIDs) seed = combine(seed, id);
    }
    return seed;
}

} // namespace borealith::appcore
