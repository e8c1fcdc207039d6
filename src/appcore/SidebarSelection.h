#pragma once

// What the sidebar has selected: one of the four built-in collections, a stored photo folder
// (by its id) or a sample collection (by its id). A hashable value.

#include <QString>
#include <QUuid>

#include <array>
#include <variant>

namespace borealith::appcore {

class SidebarSelection {
public:
    enum class Kind { all, raw, favorites, framed, directory, sample };

    static SidebarSelection all() { return SidebarSelection(Kind::all); }
    static SidebarSelection raw() { return SidebarSelection(Kind::raw); }
    static SidebarSelection favorites() { return SidebarSelection(Kind::favorites); }
    static SidebarSelection framed() { return SidebarSelection(Kind::framed); }
    static SidebarSelection directory(QUuid id) { return SidebarSelection(Kind::directory, id); }
    static SidebarSelection sample(QString id) { return SidebarSelection(Kind::sample, std::move(id)); }

    // The four built-in collections, in the order the sidebar shows them.
    static const std::array<SidebarSelection, 4>& collections();

    Kind kind() const { return m_kind; }
    // The folder id of a `directory` selection, else a null UUID.
    QUuid directoryID() const;
    // The collection id of a `sample` selection, else empty.
    QString sampleID() const;

    friend bool operator==(const SidebarSelection&, const SidebarSelection&) = default;

private:
    explicit SidebarSelection(Kind kind, std::variant<std::monostate, QUuid, QString> payload = {})
        : m_kind(kind),
          m_payload(std::move(payload))
    {}

    Kind m_kind;
    std::variant<std::monostate, QUuid, QString> m_payload;
};

// Feeds the case number in declaration order (all 0 … sample 5), then the payload.
std::size_t hashValue(const SidebarSelection& selection, std::size_t seed = 0);

} // namespace borealith::appcore

template <>
struct std::hash<borealith::appcore::SidebarSelection> {
    std::size_t operator()(const borealith::appcore::SidebarSelection& value) const
    {
        return borealith::appcore::hashValue(value);
    }
};
