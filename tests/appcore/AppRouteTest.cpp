/*
 * Checks the equality and hashing of routes, browsing contexts and sidebar selections, which let
 * them serve as keys in unordered containers. Equal values must hash alike; unequal ones may
 * collide, and for a browsing context that is expected when the ids match. The sidebar test also
 * fixes the order of the built-in collections and what a selection without a directory returns as
 * its id.
 */
#include "appcore/AppRoute.h"
#include "appcore/SidebarSelection.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace borealith::appcore;

namespace {
// Random on each run, so no expectation here may depend on a particular id or on how two ids are
// ordered.
const QUuid a = QUuid::createUuid();
const QUuid b = QUuid::createUuid();
const QUuid c = QUuid::createUuid();
} // namespace

TEST(AppRoute, EqualityByCaseAndPayload)
{
    const PhotoBrowsingContext context{c, {a, b}};
    // A pair of routes with the expected answer; the name is printed on failure, since a route has
    // no readable form here.
    struct Case {
        AppRoute left;
        AppRoute right;
        bool equal;
        const char* name;
    };
    const std::vector<Case> cases = {
        {AppRoute::batchEditor({a, b}), AppRoute::batchEditor({a, b}), true, "same batch"},
        {AppRoute::batchEditor({a, b}), AppRoute::batchEditor({b, a}), false, "batch order matters"},
        {AppRoute::editor(a), AppRoute::editor(a), true, "same editor"},
        {AppRoute::editor(a), AppRoute::batchEditor({a}), false, "different cases"},
        {AppRoute::viewer(a, context), AppRoute::viewer(a, context, 0), false, "absent size differs from 0"},
        {AppRoute::viewer(a, context, 512), AppRoute::viewer(a, context, 512), true, "same viewer"},
        {AppRoute::viewer(a, context), AppRoute::viewer(a, {c, {a}}), false, "context photos differ"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(item.left == item.right, item.equal) << item.name;
        // Hashes are compared for equal pairs alone: the container contract demands nothing of
        // unequal ones.
        if (item.equal) {
            EXPECT_EQ(std::hash<AppRoute>()(item.left), std::hash<AppRoute>()(item.right)) << item.name;
        }
    }
}

TEST(AppRoute, HashesTellCasesAndPayloadsApart)
{
    const PhotoBrowsingContext context{c, {a}};
    // Near neighbours on purpose: the same photo in three kinds of route, an absent size beside 0
    // and 1, and a batch of none, one and two photos.
    std::unordered_set<AppRoute> routes{
        AppRoute::viewer(a, context),
        AppRoute::viewer(a, context, 0),
        AppRoute::viewer(a, context, 1),
        AppRoute::editor(a),
        AppRoute::editor(b),
        AppRoute::batchEditor({a}),
        AppRoute::batchEditor({a, b}),
        AppRoute::batchEditor({}),
    };
    // The set resolves collisions by equality, so this proves just that the eight routes are
    // unequal. The hashes need the separate count below.
    EXPECT_EQ(routes.size(), 8u);
    std::unordered_set<std::size_t> hashes;
    for (const auto& route : routes) hashes.insert(std::hash<AppRoute>()(route));
    EXPECT_EQ(hashes.size(), 8u);
}

TEST(PhotoBrowsingContext, SameIdDifferentPhotosAreUnequalButHashAlike)
{
    const PhotoBrowsingContext first{c, {a}};
    const PhotoBrowsingContext second{c, {a, b}};
    EXPECT_NE(first, second);
    // The hash may leave the photos out because equality still compares them; such contexts share
    // a bucket but stay separate keys.
    EXPECT_EQ(std::hash<PhotoBrowsingContext>()(first), std::hash<PhotoBrowsingContext>()(second));
}

TEST(SidebarSelection, EqualityHashingAndCollections)
{
    EXPECT_EQ(SidebarSelection::directory(a), SidebarSelection::directory(a));
    EXPECT_NE(SidebarSelection::directory(a), SidebarSelection::directory(b));
    EXPECT_EQ(SidebarSelection::sample("tokyo"), SidebarSelection::sample("tokyo"));
    EXPECT_NE(SidebarSelection::sample("tokyo"), SidebarSelection::sample("kyoto"));
    EXPECT_NE(SidebarSelection::all(), SidebarSelection::raw());
    EXPECT_EQ(std::hash<SidebarSelection>()(SidebarSelection::sample("x")),
              std::hash<SidebarSelection>()(SidebarSelection::sample("x")));

    std::unordered_set<SidebarSelection> all{SidebarSelection::all(),        SidebarSelection::raw(),
                                             SidebarSelection::favorites(),  SidebarSelection::framed(),
                                             SidebarSelection::directory(a), SidebarSelection::sample("x")};
    EXPECT_EQ(all.size(), 6u);

    const auto& collections = SidebarSelection::collections();
    // An assertion that ends the test, because the lines below index up to 3.
    ASSERT_EQ(collections.size(), 4u);
    EXPECT_EQ(collections[0], SidebarSelection::all());
    EXPECT_EQ(collections[1], SidebarSelection::raw());
    EXPECT_EQ(collections[2], SidebarSelection::favorites());
    EXPECT_EQ(collections[3], SidebarSelection::framed());
    EXPECT_EQ(SidebarSelection::directory(a).directoryID(), a);
    // A selection that is no directory answers with a null id, so callers can ask without checking
    // the kind first.
    EXPECT_TRUE(SidebarSelection::all().directoryID().isNull());
}
