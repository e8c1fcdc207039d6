/*
 * Hashes a context by its id alone, mixed into the caller's seed.
 */
#include "app/PhotoBrowsingContext.h"

#include "app/HashCombine.h"

namespace borealith::app {

std::size_t hashValue(const PhotoBrowsingContext& context, std::size_t seed)
{
    return hashing::combine(seed, context.id);
}

} // namespace borealith::app
