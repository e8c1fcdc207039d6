// Template categories, strip entries, presets, variants and recipes.

#include "FramingFakes.h"

namespace borealith::framing::testing {
namespace {

using framemodel::EditorMode;
using framemodel::FramePreset;
using framemodel::FrameTemplateFamily;
using framemodel::FrameTemplateGroup;

// Compares the id with each catalog entry in turn and returns the matching entry itself rather
// than a copy, so a test can hold the reference for its whole run.
const FrameTemplateFamily& familyWithID(const char* id)
{
    for (const auto& family : FrameTemplateFamily::catalog())
        if (family.id == QLatin1String(id)) return family;
    // An unknown id throws, so a mistyped id ends the test as failed instead of comparing against
    // some other family.
    throw std::logic_error("no such family");
}

class SelectionTest : public FramingTest {
protected:
    // The initializer runs once the base part of the fixture exists, and each test gets a fixture,
    // and so a session, of its own.
    std::shared_ptr<FramingSession> session = makeSession();
};

TEST_F(SelectionTest, ItemsFollowTheCategory)
{
    EXPECT_EQ(session->category(), TemplateCategory::group(FrameTemplateGroup::infoBar));
    EXPECT_EQ(session->selectedItem(), TemplateItem::family(familyWithID("info-bar")));
    // An entry's id is not simply its family's id with a prefix: the family "info-bar" gives the
    // entry "frame-strap". The favourites and the recent templates below hold family ids, so the
    // two must not be mixed.
    EXPECT_EQ(session->selectedItem().id(), QStringLiteral("frame-strap"));
    EXPECT_EQ(session->items().size(), FrameTemplateFamily::families(FrameTemplateGroup::infoBar).size());

    session->setCategory(TemplateCategory::magazine());
    ASSERT_EQ(session->items().size(), 12u);
    EXPECT_EQ(session->items()[1].id(), QStringLiteral("magazine-dailyLife"));

    // Favourites in the stored order, an id of a family that no longer exists left out.
    recipes.toggleFavorite(QStringLiteral("night"));
    recipes.toggleFavorite(QStringLiteral("retired-family"));
    recipes.toggleFavorite(QStringLiteral("border"));
    session->setCategory(TemplateCategory::favorites());
    const auto favourites = session->items();
    // Three ids were toggled on and two entries come back. ASSERT stops the test here, before the
    // index reads below could run past a shorter list.
    ASSERT_EQ(favourites.size(), 2u);
    EXPECT_EQ(favourites[0].asFamily()->id, QStringLiteral("night"));
    EXPECT_EQ(favourites[1].asFamily()->id, QStringLiteral("border"));

    recipes.saveRecipe(QStringLiteral("Warm"), {}, {}, {});
    session->setCategory(TemplateCategory::recipes());
    ASSERT_EQ(session->items().size(), 1u);
    EXPECT_EQ(session->items()[0].title(), QStringLiteral("Warm"));
    EXPECT_TRUE(session->items()[0].id().startsWith(QStringLiteral("recipe-")));
}

// A family that already holds the current preset keeps it. Otherwise its remembered variant is
// applied, or its first one when none was applied yet: dataBar, then film, then filmGlow, then
// dataBar again.
TEST_F(SelectionTest, ChoosingAFamilyAppliesItsRememberedVariant)
{
    const FrameTemplateFamily& infoBar = familyWithID("info-bar");
    const FrameTemplateFamily& film = familyWithID("film");
    session->applyPreset(FramePreset::dataBar);
    session->selectItem(TemplateItem::family(infoBar)); // holds the current preset: kept
    EXPECT_EQ(session->configuration().preset, FramePreset::dataBar);
    session->selectItem(TemplateItem::family(film)); // first time: its first variant
    EXPECT_EQ(session->configuration().preset, FramePreset::film);
    session->applyPreset(FramePreset::filmGlow);
    session->selectItem(TemplateItem::family(infoBar)); // back: the variant last applied there
    EXPECT_EQ(session->configuration().preset, FramePreset::dataBar);
    // The memory is kept per family, so film still answers filmGlow while dataBar is the current
    // preset.
    EXPECT_EQ(session->variant(film), FramePreset::filmGlow);
    EXPECT_EQ(recipes.recentTemplates().front(), QStringLiteral("info-bar"));
    EXPECT_EQ(session->category(), TemplateCategory::group(FrameTemplateGroup::infoBar)); // unchanged

    // The older sequence editor's preset counts as the border.
    session->editConfiguration([](auto& c) { c.preset = FramePreset::sequence; });
    EXPECT_EQ(session->selectedItem(), TemplateItem::family(familyWithID("border")));
    session->selectItem(TemplateItem::family(familyWithID("border")));
    // The sequence preset only counts as the border for the selection. Choosing the border entry,
    // although it is already the selected one, replaces the preset with a real border.
    EXPECT_EQ(session->configuration().preset, FramePreset::border);
}

TEST_F(SelectionTest, ACoverTemplateSwitchesToMagazineModeAndAFamilyBack)
{
    session->applyPreset(FramePreset::poster);
    // A copy, not a reference, so the comparison at the end is with the state before the cover
    // template was chosen.
    const framemodel::FrameConfiguration frame = session->configuration();
    // A role other than title, so the return to title after choosing a template can be seen.
    session->editMagazine([](auto& m) { m.selectedRole = framemodel::MagazineTextRole::badge; });
    session->selectItem(TemplateItem::magazine(framemodel::MagazineTemplate::wander));
    EXPECT_EQ(session->mode(), EditorMode::magazine);
    EXPECT_EQ(session->magazine().templ, framemodel::MagazineTemplate::wander);
    EXPECT_EQ(session->magazine().selectedRole, framemodel::MagazineTextRole::title);
    EXPECT_TRUE(session->isSelected(TemplateItem::magazine(framemodel::MagazineTemplate::wander)));

    session->selectItem(TemplateItem::family(familyWithID("poster")));
    EXPECT_EQ(session->mode(), EditorMode::frame);
    // Comparing the whole configuration shows that the trip through magazine mode changed no frame
    // setting.
    EXPECT_EQ(session->configuration(), frame);
}

TEST_F(SelectionTest, RecipesApplyWithoutThePhotosOwnPartsAndStaySelectedUntilEdited)
{
    session->applyPreset(FramePreset::film);
    // Both values belong to one photo: the saved recipe must drop them and keep the rest, such as
    // the film preset.
    session->editConfiguration([](auto& c) {
        c.metadataOverrides.iso = QStringLiteral("800");
        c.photoPosition = framemodel::FramePhotoPosition{0.2, 0.1};
    });
    ASSERT_TRUE(session->saveRecipe(QStringLiteral("  Film 800  ")));
    EXPECT_FALSE(session->saveRecipe(QStringLiteral(" \n ")));
    ASSERT_EQ(recipes.recipes().size(), 1u);
    // Copied, because the id and name are still needed after the recipe is deleted from the store
    // below.
    const framemodel::FrameRecipe saved = recipes.recipes().front();
    EXPECT_TRUE(saved.frame.metadataOverrides.isEmpty());
    EXPECT_EQ(saved.frame.photoPosition, std::nullopt);

    // Another photo takes the recipe and keeps its own corrections.
    auto other = makeSession({}, photos[1].id);
    other->editConfiguration([](auto& c) { c.metadataOverrides.lens = QStringLiteral("its own"); });
    const TemplateItem item = TemplateItem::recipe(saved.id, saved.name);
    other->setCategory(TemplateCategory::recipes());
    other->selectItem(item);
    EXPECT_EQ(other->configuration().preset, FramePreset::film);
    EXPECT_EQ(other->configuration().metadataOverrides.lens, QStringLiteral("its own"));
    // The recipe came from a photo with ISO 800. An empty value here shows that this correction
    // did not travel with it, while the lens set on this photo survived.
    EXPECT_EQ(other->configuration().metadataOverrides.iso, QString());
    EXPECT_EQ(other->category(), TemplateCategory::recipes());
    EXPECT_TRUE(other->isSelected(item));

    other->setExportSettings(framemodel::ExportConfiguration{framemodel::ExportFormat::heic});
    EXPECT_TRUE(other->isSelected(item)); // export settings do not count
    // The recipe also covers the sequence settings, so changing the piece count ends the selection
    // although the frame is untouched.
    other->editSequence([](auto& s) { s.pieceCount = framemodel::SequencePieceCount::four; });
    EXPECT_FALSE(other->isSelected(item));

    // From the recipe panel the strip moves to the recipe's group.
    other->applyRecipe(saved);
    EXPECT_EQ(other->category(), TemplateCategory::group(FrameTemplateGroup::film));

    // A deleted recipe selects nothing.
    recipes.deleteRecipe(saved.id);
    other->applyPreset(FramePreset::border);
    other->selectItem(item);
    EXPECT_EQ(other->configuration().preset, FramePreset::border);
    EXPECT_FALSE(other->isSelected(item));
}

TEST(TemplateCategoryTest, StripOrderIdsAndEquality)
{
    QStringList ids;
    for (const TemplateCategory& category : TemplateCategory::stripOrder()) ids << category.id();
    EXPECT_EQ(ids,
              QStringList(
                  {"recipes", "favorites", "recents", "minimal", "infoBar", "film", "editorial", "night", "magazine"}));
    // Both are of the group kind, so equality has to compare the group as well.
    EXPECT_NE(TemplateCategory::group(FrameTemplateGroup::film), TemplateCategory::group(FrameTemplateGroup::night));
    EXPECT_EQ(qHash(TemplateCategory::recents()), qHash(TemplateCategory::recents()));
    const QUuid id = QUuid::fromString(QStringLiteral("{0b6f3c1e-8a4d-4b7e-9a51-2f0c3d4e5f60}"));
    // The entry's id drops the braces of the QUuid and uses upper-case digits.
    EXPECT_EQ(TemplateItem::recipe(id, QStringLiteral("x")).id(),
              QStringLiteral("recipe-0B6F3C1E-8A4D-4B7E-9A51-2F0C3D4E5F60"));
    // The title takes part in equality: a renamed recipe has the same entry id but is a different
    // entry.
    EXPECT_NE(TemplateItem::recipe(id, QStringLiteral("x")), TemplateItem::recipe(id, QStringLiteral("y")));
}

} // namespace
} // namespace borealith::framing::testing
