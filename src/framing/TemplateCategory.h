#pragma once

// What the template strip offers, by category (one template group, the favourite or recent
// families, the recipes, the magazine covers), and one entry of a category.

#include "framemodel/FrameTemplateFamily.h"
#include "framemodel/MagazineTypes.h"

#include <QString>
#include <QUuid>

#include <variant>
#include <vector>

namespace borealith::framing {

class TemplateCategory {
public:
    enum class Kind { group, favorites, recents, recipes, magazine };

    static TemplateCategory group(framemodel::FrameTemplateGroup group) { return {Kind::group, group}; }
    static TemplateCategory favorites() { return {Kind::favorites}; }
    static TemplateCategory recents() { return {Kind::recents}; }
    static TemplateCategory recipes() { return {Kind::recipes}; }
    static TemplateCategory magazine() { return {Kind::magazine}; }

    // The nine categories in the order the strip shows them.
    static const std::vector<TemplateCategory>& stripOrder();

    Kind kind() const { return m_kind; }
    // The group of a group category (minimal for the others).
    framemodel::FrameTemplateGroup templateGroup() const { return m_group; }
    // "minimal" … "night" for a group, else "favorites", "recents", "recipes", "magazine".
    QString id() const;

    // Same kind and, for a group, the same group.
    friend bool operator==(const TemplateCategory&, const TemplateCategory&) = default;

private:
    TemplateCategory(Kind kind, framemodel::FrameTemplateGroup group = framemodel::FrameTemplateGroup::minimal)
        : m_kind(kind),
          m_group(kind == Kind::group ? group : framemodel::FrameTemplateGroup::minimal)
    {}

    Kind m_kind;
    framemodel::FrameTemplateGroup m_group;
};

size_t qHash(const TemplateCategory& category, size_t seed = 0);

// One entry of the strip: a template family, a magazine cover template or a saved recipe.
class TemplateItem {
public:
    struct Recipe {
        QUuid id;
        QString name;
        friend bool operator==(const Recipe&, const Recipe&) = default;
    };

    static TemplateItem family(framemodel::FrameTemplateFamily family) { return TemplateItem(std::move(family)); }
    static TemplateItem magazine(framemodel::MagazineTemplate templ) { return TemplateItem(templ); }
    static TemplateItem recipe(QUuid id, QString name) { return TemplateItem(Recipe{id, std::move(name)}); }

    const framemodel::FrameTemplateFamily* asFamily() const { return std::get_if<0>(&m_payload); }
    const framemodel::MagazineTemplate* asMagazine() const { return std::get_if<1>(&m_payload); }
    const Recipe* asRecipe() const { return std::get_if<2>(&m_payload); }

    // "frame-" and the raw value of the family's first preset, "magazine-" and the cover
    // template's name, or "recipe-" and the recipe's upper-case UUID.
    QString id() const;
    // The family's title, the cover template's display name, or the recipe's name.
    QString title() const;

    friend bool operator==(const TemplateItem&, const TemplateItem&) = default;

private:
    using Payload = std::variant<framemodel::FrameTemplateFamily, framemodel::MagazineTemplate, Recipe>;
    explicit TemplateItem(Payload payload) : m_payload(std::move(payload)) {}
    friend size_t qHash(const TemplateItem& item, size_t seed);

    Payload m_payload;
};

size_t qHash(const TemplateItem& item, size_t seed = 0);

} // namespace borealith::framing
