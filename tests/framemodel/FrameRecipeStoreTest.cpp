/*
 * Exercises the store that keeps recipes, recent and favourite templates, the last used
 * configurations and the studio drafts in user defaults. Most tests share a fixture with in-memory
 * defaults and a stepping clock: they change one store, then open a second over the same defaults
 * to see what was really written. Others plant raw bytes to check how damaged or partly readable
 * data is treated. The last test uses a real file and injected write errors to follow which
 * recipes have not reached the disk.
 */
#include "framemodel/FrameRecipeStore.h"

#include "framemodel/LegacySampleText.h"

#include <gtest/gtest.h>

#include "platform/files/WriteFaults.h"
#include "support/RunCounter.h"
#include "support/TempFolder.h"

#include <QCoreApplication>

using namespace borealith::framemodel;
using borealith::platform::Date;
using borealith::platform::UserDefaults;
using borealith::platform::json::Json;
namespace json = borealith::platform::json;

namespace {

using borealith::testing::RunCounter;

// Hands out 1, 2, 3, … seconds: every save is newer than the last.
struct SteppingClock {
    // The counter sits behind a shared pointer because the clock is copied into each store. All
    // copies advance the same count, so a reopened store goes on from the last time instead of
    // starting at 1 again.
    std::shared_ptr<double> seconds = std::make_shared<double>(0);
    Date operator()() const { return Date{++*seconds}; }
};

// The defaults outlive the stores made from them, which is what lets a test reopen a store on the
// same data. A store holds them by reference, so it must not be kept longer than the fixture.
class FrameRecipeStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    SteppingClock clock;

    std::unique_ptr<FrameRecipeStore> makeStore() { return std::make_unique<FrameRecipeStore>(*defaults, clock); }

    QStringList names(const FrameRecipeStore& store)
    {
        QStringList list;
        for (const auto& recipe : store.recipes()) list << recipe.name;
        return list;
    }

    // The value must exist, since the optional is dereferenced unchecked.
    Json storedJson(const QString& key) { return json::parse(*defaults->dataValue(key)); }
    void storeJson(const QString& key, const Json& value) { defaults->setData(key, json::dumpBytes(value)); }

    static StudioDraft draftAt(double seconds)
    {
        StudioDraft draft;
        draft.editorModeRawValue = QStringLiteral("frame");
        draft.updatedAt = Date{seconds};
        // A fixed capture date makes two drafts built from the same seconds equal, which the draft
        // tests rely on when they compare a loaded draft with a fresh one.
        draft.frame.metadataOverrides.captureDate = Date{0};
        return draft;
    }
};

} // namespace

TEST_F(FrameRecipeStoreTest, SavingMatchesNamesIgnoringCaseAndKeepsIdAndSpelling)
{
    auto store = makeStore();
    FrameConfiguration frame;
    store->saveRecipe(QStringLiteral("portrait"), frame, {}, {});
    store->saveRecipe(QStringLiteral("Street"), frame, {}, {});
    // The latest save comes first.
    ASSERT_EQ(names(*store), (QStringList{"Street", "portrait"}));
    const QUuid portraitID = store->recipes()[1].id;

    frame.preset = FramePreset::film;
    ExportConfiguration png;
    png.format = ExportFormat::png;
    // The name is trimmed and matched without regard to case, so this updates "portrait" instead
    // of adding a third recipe. The entry takes the new frame and export settings and moves to the
    // front, but keeps its id and its first spelling.
    store->saveRecipe(QStringLiteral(" Portrait \n"), frame, png, {});
    ASSERT_EQ(store->recipes().size(), 2u);
    EXPECT_EQ(names(*store), (QStringList{"portrait", "Street"}));
    EXPECT_EQ(store->recipes()[0].id, portraitID);
    EXPECT_EQ(store->recipes()[0].frame.preset, FramePreset::film);
    EXPECT_EQ(store->recipes()[0].export_.format, ExportFormat::png);

    store->saveRecipe(QStringLiteral("  Night \t"), frame, {}, {});
    EXPECT_EQ(store->recipes()[0].name, QStringLiteral("Night"));
    // A name that is blank after trimming saves nothing.
    store->saveRecipe(QStringLiteral("   "), frame, {}, {});
    EXPECT_EQ(store->recipes().size(), 3u);

    // A new store reads them back newest first.
    auto reopened = makeStore();
    EXPECT_EQ(names(*reopened), (QStringList{"Night", "portrait", "Street"}));
    EXPECT_EQ(reopened->recipes(), store->recipes());
}

TEST_F(FrameRecipeStoreTest, RenamingRules)
{
    auto store = makeStore();
    store->saveRecipe(QStringLiteral("portrait"), {}, {}, {});
    store->saveRecipe(QStringLiteral("street"), {}, {}, {});
    const QUuid portrait = store->recipes()[1].id;
    const QStringList before = names(*store);

    // A recipe may take its own name in another case; only a different recipe with that name
    // blocks the change. Unlike saving, renaming adopts the new spelling and leaves the position
    // alone.
    EXPECT_TRUE(store->renameRecipe(portrait, QStringLiteral(" PORTRAIT ")));
    EXPECT_EQ(names(*store), (QStringList{"street", "PORTRAIT"})); // no reordering
    // "Street" collides with the other recipe's "street".
    EXPECT_FALSE(store->renameRecipe(portrait, QStringLiteral("Street")));
    EXPECT_FALSE(store->renameRecipe(portrait, QStringLiteral(" \n")));
    EXPECT_FALSE(store->renameRecipe(QUuid::createUuid(), QStringLiteral("other")));
    EXPECT_EQ(makeStore()->recipes()[1].name, QStringLiteral("PORTRAIT"));
}

TEST_F(FrameRecipeStoreTest, DeletingAnUnknownIdStillWrites)
{
    auto store = makeStore();
    // The counter tracks the recipe list read in the lambda, so it tells a write to the defaults
    // apart from a change that observers see.
    RunCounter recipes([&] { (void)store->recipes(); });
    store->deleteRecipe(QUuid::createUuid());
    EXPECT_EQ(recipes.changes(), 0);
    // The key did not exist before, so the empty array shows that the delete wrote the list
    // although nothing was removed.
    EXPECT_EQ(storedJson(FrameRecipeStore::kRecipesKey), Json::array());
    store->saveRecipe(QStringLiteral("a"), {}, {}, {});
    EXPECT_EQ(recipes.changes(), 1);
    store->deleteRecipe(store->recipes()[0].id);
    EXPECT_EQ(recipes.changes(), 2);
    EXPECT_TRUE(store->recipes().empty());
}

TEST_F(FrameRecipeStoreTest, RecentFamilies)
{
    auto store = makeStore();
    RunCounter recent([&] { (void)store->recentTemplates(); });
    for (const char* id : {"a", "b", "c"}) store->recordRecent(QString::fromLatin1(id));
    EXPECT_EQ(store->recentTemplates(), (QStringList{"c", "b", "a"}));
    // Recording a known id moves it to the front without a duplicate.
    store->recordRecent(QStringLiteral("a"));
    EXPECT_EQ(store->recentTemplates(), (QStringList{"a", "c", "b"}));
    int before = recent.changes();
    EXPECT_GE(before, 1);
    store->recordRecent(QStringLiteral("a"));
    EXPECT_EQ(recent.changes(), before); // the same list notifies nobody
    // Six more ids make nine in all. The list holds eight, so "b", the one used longest ago, drops
    // out.
    for (const char* id : {"d", "e", "f", "g", "h", "i"}) store->recordRecent(QString::fromLatin1(id));
    EXPECT_EQ(store->recentTemplates(), (QStringList{"i", "h", "g", "f", "e", "d", "a", "c"}));
    EXPECT_EQ(defaults->stringListValue(FrameRecipeStore::kRecentTemplatesKey), store->recentTemplates());
    EXPECT_EQ(makeStore()->recentTemplates(), store->recentTemplates());
    store->clearRecentTemplates();
    EXPECT_TRUE(makeStore()->recentTemplates().isEmpty());
}

TEST_F(FrameRecipeStoreTest, FavouriteFamilies)
{
    auto store = makeStore();
    for (const char* id : {"a", "b", "c"}) store->toggleFavorite(QString::fromLatin1(id));
    store->toggleFavorite(QStringLiteral("a"));
    EXPECT_EQ(store->favoriteTemplates(), (QStringList{"b", "c"}));
    // Switching a favourite off forgets its place, so switching it on again appends it at the end.
    store->toggleFavorite(QStringLiteral("a"));
    EXPECT_EQ(store->favoriteTemplates(), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(makeStore()->favoriteTemplates(), store->favoriteTemplates());
}

TEST_F(FrameRecipeStoreTest, StoredRecipesRoundTripByteForByte)
{
    {
        auto store = makeStore();
        FrameConfiguration frame;
        frame.signature = QStringLiteral("ø");
        // One third has no finite decimal form, so the date must be written with enough digits to
        // read back as the same double.
        frame.metadataOverrides.captureDate = Date{1.0 / 3.0};
        store->saveRecipe(QStringLiteral("one"), frame, {}, {});
        store->saveRecipe(QStringLiteral("two"), {}, {}, {});
    }
    const QByteArray first = *defaults->dataValue(FrameRecipeStore::kRecipesKey);
    // Writing a freshly loaded list must not touch its dates, ids or order, or the bytes would
    // differ.
    makeStore()->persistRecipes();
    EXPECT_EQ(*defaults->dataValue(FrameRecipeStore::kRecipesKey), first);
}

TEST_F(FrameRecipeStoreTest, ARecipeWithoutSequenceReadsTheDefaultSequence)
{
    FrameRecipe recipe{QUuid::createUuid(), QStringLiteral("old"), {}, {}, {}, Date{5}};
    recipe.sequence.pieceCount = SequencePieceCount::four;
    Json stored = recipe;
    // Without the key the recipe must still load, and the piece count set above is gone with it.
    stored.erase("sequence");
    storeJson(FrameRecipeStore::kRecipesKey, Json::array({stored}));
    auto store = makeStore();
    ASSERT_EQ(store->recipes().size(), 1u);
    EXPECT_EQ(store->recipes()[0].sequence, SequenceConfiguration{});
}

TEST_F(FrameRecipeStoreTest, AnUndecodableRecipeIsSkippedAndKeptAsStored)
{
    FrameRecipe good{QUuid::createUuid(), QStringLiteral("good"), {}, {}, {}, Date{5}};
    Json future = FrameRecipe{QUuid::createUuid(), QStringLiteral("future"), {}, {}, {}, Date{9}};
    future["frame"]["preset"] = "a_preset_from_a_newer_version";
    Json noDate = FrameRecipe{QUuid::createUuid(), QStringLiteral("no date"), {}, {}, {}, Date{7}};
    noDate.erase("updatedAt");
    // One entry has an unknown preset and one lacks a required date; each fails on its own without
    // taking the readable one between them along.
    storeJson(FrameRecipeStore::kRecipesKey, Json::array({future, good, noDate}));

    auto store = makeStore();
    ASSERT_EQ(store->recipes().size(), 1u);
    EXPECT_EQ(store->recipes()[0].name, QStringLiteral("good"));

    store->saveRecipe(QStringLiteral("new"), {}, {}, {});
    Json written = storedJson(FrameRecipeStore::kRecipesKey);
    ASSERT_EQ(written.size(), 4u);
    // Readable recipes are written first and the undecodable ones follow in their stored order, so
    // "new" and "good" fill places 0 and 1. Dropping them here would destroy data that another
    // version could still read.
    EXPECT_EQ(written[2], future);
    EXPECT_EQ(written[3], noDate);
    EXPECT_EQ(makeStore()->recipes().size(), 2u);
}

TEST_F(FrameRecipeStoreTest, UnreadableDataGivesNothingAndNeverThrows)
{
    // Each key fails in its own way: broken JSON, valid JSON of the wrong shape, an object without
    // its required keys, and text that cannot be base64 because of the percent signs.
    defaults->setData(FrameRecipeStore::kRecipesKey, QByteArrayLiteral("{not json"));
    defaults->setData(FrameRecipeStore::kStudioDraftsKey, QByteArrayLiteral("[1,2]"));
    defaults->setData(FrameRecipeStore::kLastFrameConfigurationKey, QByteArrayLiteral("{}"));
    defaults->setString(FrameRecipeStore::kLastSequenceConfigurationKey, QStringLiteral("%%% not base64"));
    auto store = makeStore();
    EXPECT_TRUE(store->recipes().empty());
    EXPECT_TRUE(store->loadDrafts().empty());
    EXPECT_EQ(store->lastFrameConfiguration(), std::nullopt);
    EXPECT_EQ(store->lastSequenceConfiguration(), std::nullopt);
}

TEST_F(FrameRecipeStoreTest, LastFrameAndSequence)
{
    auto store = makeStore();
    EXPECT_EQ(store->lastFrameConfiguration(), std::nullopt);
    FrameConfiguration frame;
    frame.optionsByPreset[FramePreset::poster].text2 = QStringLiteral("Quiet Light");
    frame.optionsByPreset[FramePreset::poster].text3 = QStringLiteral("kept");
    // The value is written past the store, after the store was made, so the next read shows that
    // it looks at the defaults and not at a copy from its construction.
    defaults->setData(FrameRecipeStore::kLastFrameConfigurationKey, FrameRecipeStore::encodeFrameConfiguration(frame));
    auto last = store->lastFrameConfiguration();
    ASSERT_TRUE(last.has_value());
    // This poster text is emptied on reading, while the neighbouring text3 is kept.
    EXPECT_EQ(last->optionsByPreset.at(FramePreset::poster).text2, QString());
    EXPECT_EQ(last->optionsByPreset.at(FramePreset::poster).text3, QStringLiteral("kept"));
    // Read again, it follows every later change of the stored value.
    frame.preset = FramePreset::film;
    store->saveLastFrameConfiguration(frame);
    ASSERT_TRUE(store->lastFrameConfiguration().has_value());
    EXPECT_EQ(store->lastFrameConfiguration()->preset, FramePreset::film);
    // The comparison is with another store's reading, not with the local frame, which still holds
    // the poster text that reading removes.
    EXPECT_EQ(store->lastFrameConfiguration(), makeStore()->lastFrameConfiguration()); // as decoded
    // An object without the required keys reads as no value, the same as a removed key.
    defaults->setData(FrameRecipeStore::kLastFrameConfigurationKey, QByteArrayLiteral("{}"));
    EXPECT_EQ(store->lastFrameConfiguration(), std::nullopt);
    defaults->remove(FrameRecipeStore::kLastFrameConfigurationKey);
    EXPECT_EQ(store->lastFrameConfiguration(), std::nullopt);

    EXPECT_EQ(store->lastSequenceConfiguration(), std::nullopt);
    SequenceConfiguration sequence;
    sequence.direction = SequenceDirection::vertical;
    sequence.captions[1] = QStringLiteral("middle");
    store->saveLastSequenceConfiguration(sequence);
    EXPECT_EQ(store->lastSequenceConfiguration(), sequence);
}

TEST_F(FrameRecipeStoreTest, DraftsKeepTheHundredNewest)
{
    auto store = makeStore();
    std::vector<QUuid> photos;
    for (int i = 0; i < 101; ++i) {
        photos.push_back(QUuid::createUuid());
        store->saveStudioDraft(draftAt(1000 + i), photos.back());
    }
    auto drafts = store->loadDrafts();
    EXPECT_EQ(drafts.size(), 100u);
    // The drafts are stamped 1000 to 1100, which is 101 of them, so the one at 1000 is dropped and
    // 1001 is the oldest left.
    EXPECT_EQ(store->studioDraft(photos.front()), std::nullopt);
    EXPECT_EQ(store->studioDraft(photos.back()), draftAt(1100));
    EXPECT_EQ(store->studioDraft(photos[1]), draftAt(1001));
    // Drafts are keyed by the photo's id in its JSON text form.
    EXPECT_TRUE(drafts.contains(json::uuidString(photos.back())));

    // Saving again replaces the photo's draft rather than adding one.
    StudioDraft edited = draftAt(2000);
    // The draft is filed under the photo passed to the save call; the selected photo is only part
    // of its content.
    edited.selectedPhotoID = photos[1];
    edited.locationNamesByPhotoID[QStringLiteral("x")] = QStringLiteral("Oslo");
    store->saveStudioDraft(edited, photos[1]);
    EXPECT_EQ(store->loadDrafts().size(), 100u);
    EXPECT_EQ(store->studioDraft(photos[1]), edited);
}

TEST_F(FrameRecipeStoreTest, ANonFiniteNumberLeavesTheStoredValueAsItWas)
{
    auto store = makeStore();
    store->saveRecipe(QStringLiteral("fine"), {}, {}, {});
    const QByteArray before = *defaults->dataValue(FrameRecipeStore::kRecipesKey);
    FrameConfiguration broken;
    // JSON has no form for infinity, so the list cannot be encoded, and the earlier bytes must
    // stay instead of being replaced by a partial result.
    broken.customRatioWidth = std::numeric_limits<double>::infinity();
    store->saveRecipe(QStringLiteral("broken"), broken, {}, {});
    EXPECT_EQ(*defaults->dataValue(FrameRecipeStore::kRecipesKey), before);

    const QUuid photo = QUuid::createUuid();
    store->saveStudioDraft(draftAt(1), photo);
    StudioDraft bad = draftAt(2);
    bad.export_.quality = std::nan("");
    // The first save would replace a good draft and the second would add a new one. Both must
    // leave the stored drafts alone, so the good one stays and the count remains 1.
    store->saveStudioDraft(bad, photo);
    store->saveStudioDraft(bad, QUuid::createUuid());
    EXPECT_EQ(store->studioDraft(photo), draftAt(1));
    EXPECT_EQ(store->loadDrafts().size(), 1u);
}

// A recipe saved while the settings disk is full is listed as unsaved, with the reason, until a
// later write of the file works; a recipe saved meanwhile is unsaved too, and one saved on a disk
// with room never is.
TEST(FrameRecipeStoreWrites, ARecipeWhoseWriteFailedIsUnsavedUntilAWriteWorks)
{
    borealith::testing::TempFolder folder;
    auto defaults = UserDefaults::atPath(folder.file("defaults.json"));
    FrameRecipeStore store(*defaults, SteppingClock{}, folder.file("drafts"));
    // Both steps are needed, in this order: the write has to finish before its outcome can be
    // delivered, and the store learns of it only when the event loop runs.
    const auto settle = [&] {
        defaults->waitForWrites();
        QCoreApplication::processEvents(); // the outcome is brought to the main thread
    };
    const auto idOf = [&](const QString& name) {
        for (const auto& recipe : store.recipes())
            if (recipe.name == name) return recipe.id;
        // A null id means no recipe has that name, so a comparison with the unsaved set fails
        // instead of passing by accident.
        return QUuid();
    };

    store.saveRecipe("Before", FrameConfiguration{}, ExportConfiguration{}, SequenceConfiguration{});
    settle();
    EXPECT_TRUE(store.unsavedRecipes().isEmpty());
    {
        // Write steps fail with "no space left" until this scope ends, so the saves that are meant
        // to fail must also be settled inside it.
        borealith::platform::files::WriteFaultScope fullDisk({borealith::platform::files::WriteStep::write, ENOSPC, {}});
        store.saveRecipe("Night", FrameConfiguration{}, ExportConfiguration{}, SequenceConfiguration{});
        settle();
        EXPECT_EQ(store.unsavedRecipes(), QSet<QUuid>{idOf("Night")});
        EXPECT_EQ(store.unsavedRecipesError(), ENOSPC);
        EXPECT_EQ(store.recipes().size(), 2u) << "still listed";

        store.saveRecipe("Dawn", FrameConfiguration{}, ExportConfiguration{}, SequenceConfiguration{});
        // Checked before settling: starting another write must not clear the mark early, only a
        // write that worked may.
        EXPECT_TRUE(store.unsavedRecipes().contains(idOf("Night"))) << "unsaved while its next write is under way";
        settle();
        EXPECT_EQ(store.unsavedRecipes(), (QSet<QUuid>{idOf("Night"), idOf("Dawn")}));
    }
    // Opens the file through separate defaults, so it sees what is on disk and not what the first
    // store holds in memory. Names are sorted because only their presence matters here.
    const auto storedNames = [&] {
        auto stored = UserDefaults::atPath(folder.file("defaults.json"));
        FrameRecipeStore reread(*stored, SteppingClock{}, folder.file("drafts"));
        QStringList names;
        for (const auto& recipe : reread.recipes()) names << recipe.name;
        names.sort();
        return names;
    };
    EXPECT_EQ(storedNames(), QStringList{"Before"}) << "the file kept what it had";

    // Nothing is saved anew; writing the whole list once brings both missing recipes to disk and
    // clears their marks together with the error.
    store.persistRecipes(); // "Save Again" once there is room
    settle();
    EXPECT_TRUE(store.unsavedRecipes().isEmpty());
    EXPECT_EQ(store.unsavedRecipesError(), 0);
    EXPECT_EQ(storedNames(), (QStringList{"Before", "Dawn", "Night"}));
}
