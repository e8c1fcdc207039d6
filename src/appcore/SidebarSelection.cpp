/*
 * Lists the built-in collections, reads the payload as a folder or sample id, and hashes a
 * selection by its kind and payload.
 */
#include "appcore/SidebarSelection.h"

#include "appcore/HashCombine.h"

namespace borealith::appcore {

const std::array<SidebarSelection, 4>& SidebarSelection::collections()
{
    static const std::array<SidebarSelection, 4> list{all(), raw(), favorites(), framed()};
    return list;
}

QUuid SidebarSelection::directoryID() const
{
    // get_if gives null when the payload holds another type, so other kinds yield a null UUID.
    const auto* id = std::get_if<QUuid>(&m_payload);
    return id ? *id : QUuid();
}

QString SidebarSelection::sampleID() const
{
    const auto* id = std::get_if<QString>(&m_payload);
    return id ? *id : QString();
}

std::size_t hashValue(const SidebarSelection& selection, std::size_t seed)
{
    seed = hashing::combine(seed, std::size_t(selection.kind()));
    switch (selection.kind()) {
    case SidebarSelection::Kind::directory: return hashing::combine(seed, selection.directoryID());
    case SidebarSelection::Kind::sample: return hashing::combine(seed, selection.sampleID());
    // The built-in collections carry no payload; their kind alone tells them apart.
    default: return seed;
    }
}

} // namespace borealith::appcore
