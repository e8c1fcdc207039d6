// Template categories, strip entries, presets, variants and recipes of a framing session.

#include "framing/FramingSession.h"

#include "framemodel/FrameTemplateFamily.h"
#include "platform/json/Json.h"

namespace borealith::framing {

using framemodel::EditorMode;
using framemodel::FramePreset;
using framemodel::FrameTemplateFamily;

namespace {

// Keeps the order and any duplicates of the input, so the strip shows families exactly as the
// caller listed them.
std::vector<TemplateItem> familyItems(const std::vector<FrameTemplateFamily>& families)
{
    std::vector<TemplateItem> items;
    items.reserve(families.size());
    for (const FrameTemplateFamily& family : families) items.push_back(TemplateItem::family(family));
    return items;
}

// A recipe's sequence settings as applied: the older sequence editor's preset means sequence output.
framemodel::SequenceConfiguration recipeSequence(const framemodel::FrameRecipe& recipe)
{
    // Works on a copy, which leaves the stored recipe as it is. applyRecipe() and isSelected()
    // both go through here, so a recipe that has just been applied compares equal to the session's
    // sequence.
    framemodel::SequenceConfiguration sequence = recipe.sequence;
    if (recipe.frame.preset == FramePreset::sequence) sequence.outputMode = framemodel::SequenceOutputMode::sequence;
    return sequence;
}

// Taking the frame by value leaves the recipe untouched. As with recipeSequence(), applying and
// comparing must both normalize, or an applied recipe could fail to show as selected.
framemodel::FrameConfiguration normalized(framemodel::FrameConfiguration frame)
{
    frame.normalizeTemplateOptions();
    return frame;
}

} // namespace

// Looks each id up in the catalog and keeps the order of the ids. An id the catalog lacks is
// dropped: a, x, b with x unknown gives the families a and b.
std::vector<FrameTemplateFamily> FramingSession::families(const QStringList& ids)
{
    std::vector<FrameTemplateFamily> found;
    const auto& catalog = FrameTemplateFamily::catalog();
    for (const QString& id : ids) {
        auto it = std::find_if(catalog.begin(), catalog.end(),
                               [&id](const FrameTemplateFamily& family) { return family.id == id; });
        if (it != catalog.end()) found.push_back(*it);
    }
    return found;
}

std::vector<TemplateItem> FramingSession::items() const
{
    const TemplateCategory category = m_category.get();
    switch (category.kind()) {
    case TemplateCategory::Kind::group: return familyItems(FrameTemplateFamily::families(category.templateGroup()));
    case TemplateCategory::Kind::favorites: return familyItems(families(m_stores.recipes.favoriteTemplates()));
    case TemplateCategory::Kind::recents: return familyItems(families(m_stores.recipes.recentTemplates()));
    case TemplateCategory::Kind::recipes: {
        std::vector<TemplateItem> items;
        for (const framemodel::FrameRecipe& recipe : m_stores.recipes.recipes())
            items.push_back(TemplateItem::recipe(recipe.id, recipe.name));
        return items;
    }
    case TemplateCategory::Kind::magazine: {
        std::vector<TemplateItem> items;
        for (framemodel::MagazineTemplate templ : platform::json::allCases<framemodel::MagazineTemplate>())
            items.push_back(TemplateItem::magazine(templ));
        return items;
    }
    }
    return {};
}

// Never gives a recipe entry, which is why isSelected() has to treat recipes separately.
TemplateItem FramingSession::selectedItem() const
{
    if (m_mode.get() == EditorMode::magazine) return TemplateItem::magazine(m_magazine.get().templ);
    return TemplateItem::family(FrameTemplateFamily::family(m_configuration.get().preset));
}

// More than one entry can be selected at a time: a recipe that matches the current settings, and
// also the family its preset belongs to.
bool FramingSession::isSelected(const TemplateItem& item) const
{
    const TemplateItem::Recipe* entry = item.asRecipe();
    if (!entry) return item == selectedItem();
    // Recipes hold frame settings, so none counts as selected while a magazine cover is being
    // edited.
    if (m_mode.get() != EditorMode::frame) return false;
    const auto found = recipe(entry->id);
    if (!found) return false;
    // The photo's own parts are never part of a recipe, so they do not count here.
    return m_configuration.get() == keepingCurrentSpecifics(normalized(found->frame)) &&
        m_sequence.get() == recipeSequence(*found);
}

// An entry holds a family, a cover or a recipe, so the last branch can use asRecipe() without a
// null check.
void FramingSession::selectItem(const TemplateItem& item)
{
    if (const FrameTemplateFamily* family = item.asFamily()) {
        if (m_mode.peek() == EditorMode::magazine) m_mode.set(EditorMode::frame);
        applyPreset(variant(*family));
    } else if (const framemodel::MagazineTemplate* templ = item.asMagazine()) {
        if (m_mode.peek() == EditorMode::frame) m_mode.set(EditorMode::magazine);
        m_magazine.mutate([templ](framemodel::MagazineConfiguration& magazine) { magazine.templ = *templ; });
        // Whatever text role was selected before, a newly picked cover starts with its title
        // selected.
        m_magazine.mutate([](framemodel::MagazineConfiguration& magazine) {
            magazine.selectedRole = framemodel::MagazineTextRole::title;
        });
    } else {
        const auto found = recipe(item.asRecipe()->id);
        // The recipe may have gone from the store since the entry was built; then nothing changes
        // and no draft save is scheduled.
        if (!found) return;
        applyRecipe(*found);
        // Has to follow applyRecipe(), which calls storeMatchingCategory(); this way the recipes
        // category is the one that stands.
        m_category.set(TemplateCategory::recipes());
    }
    // The magazine branch depends on this call, while applyPreset() and applyRecipe() have already
    // scheduled a save of their own.
    scheduleDraftSave();
}

// Picks the preset to use when a family is chosen: the current one if it belongs to the family,
// then the one last applied from it, then the first. The family must have at least one variant.
FramePreset FramingSession::variant(const FrameTemplateFamily& family) const
{
    const FramePreset current = m_configuration.get().preset;
    if (family.contains(current)) return current;
    if (current == FramePreset::sequence && family.contains(FramePreset::border)) return FramePreset::border;
    const auto& remembered = m_variantByFamily.get();
    if (auto it = remembered.find(family.id); it != remembered.end()) return it->second;
    return family.variants.front().preset;
}

void FramingSession::applyPreset(FramePreset preset)
{
    if (m_mode.peek() == EditorMode::magazine) m_mode.set(EditorMode::frame);
    // The sequence preset is not stored from here; border takes its place, and variant() makes the
    // same substitution.
    if (preset == FramePreset::sequence) preset = FramePreset::border;
    m_configuration.mutate([preset](framemodel::FrameConfiguration& configuration) { configuration.preset = preset; });
    const FrameTemplateFamily& family = FrameTemplateFamily::family(preset);
    // Keyed by the family of the preset after the substitution above. Choosing a family's second
    // variant, then another family, then the first family again brings back that second variant
    // through variant().
    m_variantByFamily.mutate([&](std::map<QString, FramePreset>& variants) { variants[family.id] = preset; });
    m_stores.recipes.recordRecent(family.id);
    scheduleDraftSave();
}

std::optional<framemodel::FrameRecipe> FramingSession::recipe(const QUuid& id) const
{
    for (const framemodel::FrameRecipe& recipe : m_stores.recipes.recipes())
        if (recipe.id == id) return recipe;
    return std::nullopt;
}

void FramingSession::applyRecipe(const framemodel::FrameRecipe& recipe)
{
    if (m_mode.peek() == EditorMode::magazine) m_mode.set(EditorMode::frame);
    // A recipe never brings metadata corrections or a photo position: those stay the photo's.
    m_configuration.set(keepingCurrentSpecifics(normalized(recipe.frame)));
    m_sequence.set(recipeSequence(recipe));
    m_export.set(recipe.export_);
    storeMatchingCategory();
    // Reads the preset back from the configuration, so this must come after the set() above. The
    // recents list holds family ids, hence the recipe's family is recorded rather than the recipe.
    m_stores.recipes.recordRecent(FrameTemplateFamily::family(m_configuration.peek().preset).id);
    scheduleDraftSave();
}

bool FramingSession::saveRecipe(const QString& name)
{
    // A name of nothing but spaces is refused. Otherwise the name is handed on as typed, with its
    // outer spaces.
    if (name.trimmed().isEmpty()) return false;
    m_stores.recipes.saveRecipe(name, withSpecifics(m_configuration.peek(), PhotoSpecifics::detached()),
                                m_export.peek(), m_sequence.peek());
    return true;
}

} // namespace borealith::framing
