// The framing workspace's chrome around the stage.

#include "framing/views/FramingWorkspace.h"

#include "framing/FramingFakes.h"
#include "support/FontsInUse.h"

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

class FramingWorkspaceTest : public testing::FramingTest {};

// Every font the chrome shows is one the window loads ahead (FontWarmUp).
TEST_F(FramingWorkspaceTest, TheFontsListedForTheWarmUpAreAllItsWidgetsUse)
{
    std::shared_ptr<FramingSession> session = makeBatchSession();
    const StageView::ImageLoader noThumbnails = [](photo::PhotoAsset, int,
                                                   platform::CancellationToken) -> QCoro::Task<std::optional<QImage>> {
        co_return std::nullopt;
    };
    FramingWorkspace workspace(session, nullptr, {}, noThumbnails);
    workspace.resize(1100, 800);
    StageView::Context context;
    context.photoIDs = ids();
    context.index = 1;
    workspace.updateChrome(context, photos[1], 1);
    processEvents();
    EXPECT_EQ(borealith::testing::fontsMissingFrom(workspace, FramingWorkspace::fonts()).join("; ").toStdString(), "");
}

} // namespace
} // namespace borealith::framing
