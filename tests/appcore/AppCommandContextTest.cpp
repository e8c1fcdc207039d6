/*
 * Checks which actions and route request an empty command context holds, and when assigning them
 * wakes an observer. A helper registers an observation on one property, makes a change, turns the
 * Qt event loop and returns the number of extra runs. By that count a repeated action assignment
 * still notifies, while a repeated route does so only after the route was reset.
 */
#include "appcore/AppCommandContext.h"

#include "platform/observation/ObservationToken.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace borealith::appcore;
using borealith::platform::ObservationToken;

namespace {

void runEventLoopTurns()
{
    // Several turns, so that events posted while an earlier turn was handled are delivered too.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Counts the re-runs of an observation that reads one property.
template <class Read>
int notificationsAfter(AppCommandContext& context, Read read, const std::function<void()>& change)
{
    int runs = 0;
    ObservationToken token([&] {
        read(context);
        ++runs;
    });
    change();
    runEventLoopTurns();
    // The token runs its closure once when created, and that run is no notification: one change
    // that wakes the observer gives 2 - 1 = 1.
    return runs - 1;
}

const QUuid a = QUuid::createUuid();
const QUuid b = QUuid::createUuid();

} // namespace

TEST(AppCommandContext, StartsEmpty)
{
    AppCommandContext context;
    EXPECT_FALSE(context.requestedRoute().has_value());
    EXPECT_FALSE(AppCommandContext::perform(context.zoomIn()));
    EXPECT_FALSE(AppCommandContext::perform(context.importDirectory()));
}

TEST(AppCommandContext, ActionsNotifyOnEveryAssignment)
{
    AppCommandContext context;
    int zooms = 0;
    auto zoom = [&] { ++zooms; };
    EXPECT_EQ(notificationsAfter(
                  context, [](auto& c) { c.zoomIn(); }, [&] { context.setZoomIn(zoom); }),
              1);
    EXPECT_EQ(notificationsAfter(
                  context, [](auto& c) { c.zoomIn(); }, [&] { context.setZoomIn(zoom); }),
              1)
        << "same action again";
    EXPECT_TRUE(AppCommandContext::perform(context.zoomIn()));
    EXPECT_EQ(zooms, 1);
}

TEST(AppCommandContext, SameRouteRequestNotifiesAgainOnlyAfterItWasCleared)
{
    AppCommandContext context;
    const AppRoute route = AppRoute::batchEditor({a, b});
    auto readRoute = [](auto& c) { c.requestedRoute(); };
    EXPECT_EQ(notificationsAfter(context, readRoute, [&] { context.setRequestedRoute(route); }), 1);
    // The observation of the call above ended with that call, so this count starts afresh: 0 means
    // the equal route woke nobody.
    EXPECT_EQ(notificationsAfter(context, readRoute, [&] { context.setRequestedRoute(route); }), 0);
    context.setRequestedRoute(std::nullopt); // the content controller takes the request
    EXPECT_EQ(notificationsAfter(context, readRoute, [&] { context.setRequestedRoute(route); }), 1);
}
