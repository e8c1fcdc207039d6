#pragma once

// Feeds values into a running hash, in order (the order is part of each type's hash rule).

#include <QUuid>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace borealith::appcore::hashing {

inline std::size_t combine(std::size_t seed, std::size_t value)
{
    // 64-bit variant of boost::hash_combine.
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 12) + (seed >> 4));
}

inline std::size_t combine(std::size_t seed, const QUuid& uuid)
{
    return combine(seed, std::size_t(qHash(uuid)));
}

inline std::size_t combine(std::size_t seed, const QString& text)
{
    return combine(seed, std::size_t(qHash(text)));
}

} // namespace borealith::appcore::hashing
