/*
 * Gives strip categories and entries their order, ids, titles and hashes. Each function branches
 * on the kind or on the alternative an entry holds, and the hashes follow the equality declared in
 * the header, so equal values hash alike.
 */
#include "framing/TemplateCategory.h"

#include "framemodel/RawValue.h"
#include "platform/json/Json.h"

#include <QHash>

namespace borealith::framing {

using framemodel::FrameTemplateGroup;

const std::vector<TemplateCategory>& TemplateCategory::stripOrder()
{
    // Built once on first use, and the returned reference stays valid afterwards.
    static const std::vector<TemplateCategory> order{
        recipes(),
        favorites(),
        recents(),
        group(FrameTemplateGroup::minimal),
        group(FrameTemplateGroup::infoBar),
        group(FrameTemplateGroup::film),
        group(FrameTemplateGroup::editorial),
        group(FrameTemplateGroup::night),
        magazine(),
    };
    return order;
}

QString TemplateCategory::id() const
{
    switch (m_kind) {
    case Kind::group: return framemodel::rawValueOf(m_group);
    case Kind::favorites: return QStringLiteral("favorites");
    case Kind::recents: return QStringLiteral("recents");
    case Kind::recipes: return QStringLiteral("recipes");
    case Kind::magazine: return QStringLiteral("magazine");
    }
    // Reached just for a value outside the enumeration, since the switch covers each kind.
    return {};
}

size_t qHash(const TemplateCategory& category, size_t seed)
{
    // Case numbers in the order favourites, recents, recipes, group, magazine.
    int caseNumber = 0;
    switch (category.kind()) {
    case TemplateCategory::Kind::favorites: caseNumber = 0; break;
    case TemplateCategory::Kind::recents: caseNumber = 1; break;
    case TemplateCategory::Kind::recipes: caseNumber = 2; break;
    case TemplateCategory::Kind::group: caseNumber = 3; break;
    case TemplateCategory::Kind::magazine: caseNumber = 4; break;
    }
    // Only a group has something beyond its kind to tell it apart; its id adds the group's raw
    // value, so minimal and film get different input.
    if (category.kind() == TemplateCategory::Kind::group) return qHashMulti(seed, caseNumber, category.id());
    return qHashMulti(seed, caseNumber);
}

// A family's id comes from its first variant, whichever variant is in use, so that list must not
// be empty. Reordering the variants would change the id.
QString TemplateItem::id() const
{
    if (const auto* family = asFamily())
        return QStringLiteral("frame-") + framemodel::rawValueOf(family->variants.front().preset);
    if (const auto* templ = asMagazine()) return QStringLiteral("magazine-") + framemodel::rawValueOf(*templ);
    const Recipe& recipe = *asRecipe();
    return QStringLiteral("recipe-") + platform::json::uuidString(recipe.id);
}

QString TemplateItem::title() const
{
    if (const auto* family = asFamily()) return family->title;
    if (const auto* templ = asMagazine()) return framemodel::displayName(*templ);
    return asRecipe()->name;
}

// The leading 0, 1 or 2 separates the kinds. A recipe's name is hashed along with its id because
// equality compares both: after a rename the entry is a different value, though id() stays the
// same.
size_t qHash(const TemplateItem& item, size_t seed)
{
    if (const auto* family = item.asFamily()) return qHashMulti(seed, 0, *family);
    if (const auto* templ = item.asMagazine()) return qHashMulti(seed, 1, framemodel::rawValueOf(*templ));
    const TemplateItem::Recipe& recipe = *item.asRecipe();
    return qHashMulti(seed, 2, recipe.id, recipe.name);
}

} // namespace borealith::framing
