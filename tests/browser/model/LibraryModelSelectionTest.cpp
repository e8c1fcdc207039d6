// The visible photos, shuffle and the selection of at most 100 photos.

#include "browser/model/LibraryModelFixture.h"

#include <set>

namespace {

using namespace borealith;
using namespace borealith::testing;
using appcore::SidebarSelection;
using library::PhotoSortOrder;
using photo::PhotoAsset;

// Photos named IMG_000.jpg, IMG_001.jpg, … with ids in the same order.
std::vector<PhotoAsset> namedPhotos(int count)
{
    std::vector<PhotoAsset> photos;
    for (int i = 0; i < count; ++i) {
        PhotoAsset photo;
        // The number is padded to the twelve digits of the last UUID group, so index 7 ends in
        // 000000000007. Index and id therefore sort alike, and a failing list of ids can be read
        // as a list of indexes.
        photo.id = QUuid(QString("00000000-0000-0000-0000-%1").arg(i, 12, 10, QChar('0')));
        photo.filename = QString("IMG_%1.jpg").arg(i, 3, 10, QChar('0'));
        // The three marks repeat at different steps, so each filter gives its own count. Of 30
        // photos, 10 are RAW (0, 3 … 27), 15 are favourites and 6 have a frame. Changing a divisor
        // changes the counts and id lists the tests expect.
        photo.format = i % 3 == 0 ? photo::PhotoFormat::cr3 : photo::PhotoFormat::jpeg;
        photo.isFavorite = i % 2 == 0;
        photo.hasFrame = i % 5 == 0;
        photos.push_back(photo);
    }
    return photos;
}

// Lets the tests speak of photos by index. Each test calls use() before anything else: until then
// the model is null and id() has no photos to look up.
class SelectionTest : public LibraryModelTest {
protected:
    std::unique_ptr<browser::LibraryModel> model;
    std::vector<PhotoAsset> photos;

    // Puts the photos into the store before the model is made over it. The filename order is set
    // explicitly because a model without a stored order starts with the newest capture date first;
    // with it, visible order equals index order, which range() and the expected lists rely on.
    void use(int count)
    {
        photos = namedPhotos(count);
        makeStore(photos);
        model = makeModel();
        model->setSortOrder(PhotoSortOrder::filenameAscending);
    }
    // Not bounds-checked: the index must be below the count given to use().
    QUuid id(int i) const { return photos[std::size_t(i)].id; }
    QList<QUuid> ids(std::initializer_list<int> indexes) const
    {
        QList<QUuid> list;
        for (int i : indexes) list.append(id(i));
        return list;
    }
    // Both ends are included, so range(0, 99) is 100 ids; a start above the end gives an empty
    // list.
    QList<QUuid> range(int from, int to) const
    {
        QList<QUuid> list;
        for (int i = from; i <= to; ++i) list.append(id(i));
        return list;
    }
    // Copies the ids as the model orders them now, so a list taken before a shuffle stays as it
    // was for comparison.
    QList<QUuid> visibleIDs()
    {
        QList<QUuid> list;
        for (const PhotoAsset& photo : model->visiblePhotos()) list.append(photo.id);
        return list;
    }
};

TEST_F(SelectionTest, FiltersFollowTheEntryAndTheFavouritesSwitch)
{
    use(30);
    struct Case {
        SidebarSelection entry;
        bool favoritesOnly;
        library::PhotoLibraryFilter filter;
        std::size_t count;
    };
    // The favourites switch narrows the "all" entry and no other. RAW with the switch on still
    // lists 10 photos, not the 5 that are also favourites (0, 6, 12, 18, 24), and framed lists 6,
    // not 3.
    const std::vector<Case> cases = {
        {SidebarSelection::all(), false, library::PhotoLibraryFilter::all, 30},
        {SidebarSelection::all(), true, library::PhotoLibraryFilter::favorites, 15},
        {SidebarSelection::raw(), true, library::PhotoLibraryFilter::raw, 10},
        {SidebarSelection::favorites(), false, library::PhotoLibraryFilter::favorites, 15},
        {SidebarSelection::framed(), true, library::PhotoLibraryFilter::framed, 6},
    };
    for (const Case& c : cases) {
        // The entry comes first, because selecting an entry other than "all" turns the switch off
        // again.
        model->select(c.entry);
        model->setFavoritesOnly(c.favoritesOnly);
        EXPECT_EQ(model->photoFilter(), c.filter);
        EXPECT_EQ(model->visiblePhotos().size(), c.count);
    }
}

TEST_F(SelectionTest, ABlankQueryListsWhatAnEmptyQueryLists)
{
    use(12);
    model->setQuery(" \n\t ");
    EXPECT_EQ(model->visiblePhotos().size(), 12u);
    // Matching ignores the outer spaces: IMG_01 is found in IMG_010 and IMG_011, two of the twelve
    // names.
    model->setQuery(" IMG_01 ");
    EXPECT_EQ(model->visiblePhotos().size(), 2u);
    EXPECT_EQ(model->query(), " IMG_01 "); // stored as given
}

TEST_F(SelectionTest, ToggleKeepsAtMostOneHundred)
{
    use(150);
    for (int i = 0; i < 100; ++i) model->toggleSelection(id(i));
    EXPECT_TRUE(model->isSelecting());
    // The selection is full, so a further photo is refused; none of the earlier ones makes room
    // for it.
    model->toggleSelection(id(120));
    EXPECT_EQ(model->selectedIDs().size(), 100);
    EXPECT_FALSE(model->selectedIDs().contains(id(120)));
    // Deselecting 5 leaves 99, so 120 now fits. It goes to the end because the list keeps the
    // order in which photos were chosen.
    model->toggleSelection(id(5));
    model->toggleSelection(id(120));
    EXPECT_EQ(model->selectedIDs().size(), 100);
    EXPECT_EQ(model->selectedIDs().last(), id(120));
}

// Differs from setSelection({}), which does leave selection mode.
TEST_F(SelectionTest, TogglingOffTheOnlyPhotoStaysInSelectionMode)
{
    use(3);
    model->toggleSelection(id(1));
    model->toggleSelection(id(1));
    EXPECT_TRUE(model->selectedIDs().isEmpty());
    EXPECT_TRUE(model->isSelecting());
}

TEST_F(SelectionTest, RangeSelection)
{
    use(150);
    struct Case {
        const char* name;
        QList<QUuid> before;
        int target;
        QList<QUuid> after;
    };
    QList<QUuid> ninetyFive = range(0, 94);
    QList<QUuid> hundred = ninetyFive + range(110, 114);
    // The anchor is the photo chosen last, not the lowest one. With 4, 6, 2 selected and 5 as
    // target, the range runs from 2 to 5; 4 is already there, so 3 and 5 are appended. With 95
    // selected, the anchor is 94 and five places are left, which 95 to 99 fill before 120 is
    // reached.
    const std::vector<Case> cases = {
        {"nothing selected toggles the target", {}, 7, ids({7})},
        {"forwards from the anchor", ids({2}), 5, ids({2, 3, 4, 5})},
        {"anchor after the target adds in visible order", ids({9}), 6, ids({9, 6, 7, 8})},
        {"partly selected adds only the missing", ids({4, 6, 2}), 5, ids({4, 6, 2, 3, 5})},
        {"the limit keeps the first of the range", ninetyFive, 120, ninetyFive + range(95, 99)},
        {"a full selection adds nothing", hundred, 149, hundred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so each first replaces what the last one left selected.
        model->setSelection(c.before);
        model->extendSelection(id(c.target));
        EXPECT_EQ(model->selectedIDs(), c.after);
        EXPECT_TRUE(model->isSelecting());
    }
}

TEST_F(SelectionTest, AnAnchorFilteredOutTogglesTheTarget)
{
    use(10);
    model->setSelection(ids({1})); // odd: not a favourite
    model->select(SidebarSelection::favorites());
    // Photo 1 is still selected but no longer visible, so there is no range to measure from. Photo
    // 4 is added alone; 2, which is visible and lies between them, is not.
    model->extendSelection(id(4));
    EXPECT_EQ(model->selectedIDs(), ids({1, 4}));
}

TEST_F(SelectionTest, ReplacingSelectingAllAndPruning)
{
    use(250);
    QList<QUuid> many = range(0, 149);
    model->setSelection(many);
    EXPECT_EQ(model->selectedIDs(), range(0, 99));
    model->setSelection({});
    EXPECT_FALSE(model->isSelecting());

    model->selectAll();
    EXPECT_EQ(model->selectedIDs(), range(0, 99));
    EXPECT_TRUE(model->isSelecting());

    // Created after selectAll(), so it records the changes made by pruning and not the earlier
    // ones.
    ChangeRecorder<QList<QUuid>> changes([&] { return model->selectedIDs(); });
    const QList<QUuid> all = range(0, 249);
    // The argument is the set of ids to keep. All 250 are in it, so nothing is dropped and no
    // change is announced.
    model->pruneSelection(QSet<QUuid>(all.begin(), all.end()));
    EXPECT_TRUE(changes.values.empty());
    const QList<QUuid> some = ids({3, 1, 200});
    // Pruning only takes away: 200 was not selected and is not added. What remains keeps its
    // selection order, 1 before 3, whatever order the set has.
    model->pruneSelection(QSet<QUuid>(some.begin(), some.end()));
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_EQ(model->selectedIDs(), ids({1, 3}));
    model->pruneSelection({});
    EXPECT_TRUE(model->isSelecting()); // pruning never leaves selection mode
}

TEST_F(SelectionTest, SelectAllWithNothingVisibleStartsSelecting)
{
    use(0);
    model->selectAll();
    EXPECT_TRUE(model->isSelecting());
    EXPECT_TRUE(model->selectedIDs().isEmpty());
}

TEST_F(SelectionTest, LeavingSelectionModeEmptiesTheSelection)
{
    use(5);
    model->toggleSelection(id(2));
    model->toggleSelectionMode();
    EXPECT_FALSE(model->isSelecting());
    EXPECT_TRUE(model->selectedIDs().isEmpty());
    model->toggleSelectionMode();
    EXPECT_TRUE(model->isSelecting());
}

TEST_F(SelectionTest, ClearingTheSelectionKeepsSelectionMode)
{
    use(5);
    model->toggleSelection(id(2));
    model->clearSelection();
    EXPECT_TRUE(model->isSelecting());
    EXPECT_TRUE(model->selectedIDs().isEmpty());
}

// Selection mode is entered while photos show and can always be left.
TEST_F(SelectionTest, SelectionModeCanBeEnteredWithPhotosAndLeftAlways)
{
    use(3);
    EXPECT_TRUE(model->canToggleSelectionMode());
    model->setQuery(QStringLiteral("nothing"));
    EXPECT_FALSE(model->canToggleSelectionMode());
    // The toggle goes through although canToggleSelectionMode() has just returned false, so that
    // answer is advice for the caller. Once selecting, it is true even with no photo visible.
    model->toggleSelectionMode();
    EXPECT_TRUE(model->canToggleSelectionMode());
}

TEST_F(SelectionTest, ShufflingFewerThanTwoPhotosChangesNothing)
{
    for (int count : {0, 1}) {
        use(count);
        model->shufflePhotos();
        EXPECT_TRUE(model->shuffleRanks().isEmpty());
        EXPECT_EQ(model->shuffleRevision(), 0);
    }
}

// A plain random order of two photos would leave them in place half the time. Each shuffle must
// differ from the order on show, which for two photos leaves the swap; twenty rounds make passing
// by luck about one in a million.
TEST_F(SelectionTest, ShufflingTwoPhotosAlwaysSwapsThem)
{
    use(2);
    for (int round = 1; round <= 20; ++round) {
        const QList<QUuid> before = visibleIDs();
        model->shufflePhotos();
        const QList<QUuid> after = visibleIDs();
        EXPECT_EQ(after, (QList<QUuid>{before[1], before[0]}));
        EXPECT_EQ(model->shuffleRevision(), round);
    }
}

TEST_F(SelectionTest, AShuffleIsAPermutationWithItsOwnSortKey)
{
    use(40);
    const QList<QUuid> before = visibleIDs();
    model->shufflePhotos();
    EXPECT_EQ(model->sortCacheKey(), "filenameAscending|shuffle:1");
    const QList<QUuid> after = visibleIDs();
    EXPECT_NE(after, before);
    EXPECT_EQ(std::set<QUuid>(after.begin(), after.end()), std::set<QUuid>(before.begin(), before.end()));
    // A rank is the photo's zero-based place in the shuffled list.
    for (qsizetype i = 0; i < after.size(); ++i) EXPECT_EQ(model->shuffleRanks().value(after[i]), i);
}

TEST_F(SelectionTest, AnySortOrderAssignmentEndsTheShuffle)
{
    use(10);
    model->shufflePhotos();
    // This order is already set, yet assigning it again still drops the shuffle.
    model->setSortOrder(PhotoSortOrder::filenameAscending);
    EXPECT_TRUE(model->shuffleRanks().isEmpty());
    EXPECT_EQ(model->sortCacheKey(), "filenameAscending");
    EXPECT_EQ(visibleIDs(), range(0, 9));
    model->shufflePhotos();
    EXPECT_EQ(model->sortCacheKey(), "filenameAscending|shuffle:2"); // revisions never repeat
}

TEST_F(SelectionTest, PhotosVisibleOnlyAfterAShuffleFollowInSortOrder)
{
    use(12);
    model->select(SidebarSelection::raw()); // 0, 3, 6, 9
    // Ranks are given to the four RAW photos alone. Changing the entry keeps them, so these four
    // lead the full list and the eight photos without a rank come after them by filename.
    model->shufflePhotos();
    const QList<QUuid> shuffled = visibleIDs();
    model->select(SidebarSelection::all());
    const QList<QUuid> all = visibleIDs();
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(all.mid(0, 4), shuffled);
    EXPECT_EQ(all.mid(4), ids({1, 2, 4, 5, 7, 8, 10, 11}));
}

} // namespace
