#pragma once

// The photos a viewer route browses through, with an identity of its own.

#include <QList>
#include <QUuid>

#include <cstddef>

namespace borealith::appcore {

struct PhotoBrowsingContext {
    QUuid id;
    QList<QUuid> photoIDs;

    // Equal when both fields are equal.
    friend bool operator==(const PhotoBrowsingContext&, const PhotoBrowsingContext&) = default;
};

// Hashes the id only: contexts that differ in their photos still hash alike.
std::size_t hashValue(const PhotoBrowsingContext& context, std::size_t seed = 0);

} // namespace borealith::appcore

template <>
struct std::hash<borealith::appcore::PhotoBrowsingContext> {
    std::size_t operator()(const borealith::appcore::PhotoBrowsingContext& value) const
    {
        return borealith::appcore::hashValue(value);
    }
};
