/*
 * Hashes a browsing context by its id, without walking its photo list.
 */
#include "appcore/PhotoBrowsingContext.h"

#include "appcore/HashCombine.h"

namespace borealith::appcore {

std::size_t hashValue(const PhotoBrowsingContext& context, std::size_t seed)
{
    return hashing::combine(seed, context.id);
}

} // namespace borealith::appcore
