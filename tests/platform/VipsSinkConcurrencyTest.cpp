#include "platform/imageio/VipsRuntime.h"
#include "platform/imageio/VipsSinkConcurrency.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/BatchPool.h"

#include "support/AwaitTask.h"

#include <gtest/gtest.h>

using namespace borealith::platform;
using borealith::testing::awaitTask;

namespace {

bool isMarked(const vips::VImage& image)
{
    return vips_image_get_typeof(image.get_image(), VIPS_META_CONCURRENCY) != 0;
}

} // namespace

// A pipeline a batch thread computes uses a share of vips' workers, marked on a copy no other
// caller is handed (vips' operation cache would hand out a shared one); elsewhere a pipeline
// goes to its sink as it is, with every worker.
TEST(VipsSinkConcurrency, BatchPipelinesAreMarkedOnCopiesOfTheirOwn)
{
    ASSERT_TRUE(ensureVipsStarted());
    const vips::VImage image = vips::VImage::black(64, 48, vips::VImage::option()->set("bands", 3)).linear(1.0, 40.0);
    struct Seen {
        int workers = 0;
        bool sameCopyTwice = true;
        bool sourceMarked = true;
        double meanOfCopy = 0;
    };
    auto onBatch = [&image] {
        const vips::VImage first = forSink(image);
        const vips::VImage second = forSink(image);
        return Seen{first.get_int(VIPS_META_CONCURRENCY), first.get_image() == second.get_image(), isMarked(image),
                    first.avg()};
    };
    const Seen seen = awaitTask(awaitJob(BatchPool::shared(), onBatch));
    EXPECT_EQ(seen.workers, kBatchPipelineWorkers);
    EXPECT_FALSE(seen.sameCopyTwice);
    EXPECT_FALSE(seen.sourceMarked);
    EXPECT_DOUBLE_EQ(seen.meanOfCopy, 40.0);

    const vips::VImage here = forSink(image);
    EXPECT_EQ(here.get_image(), image.get_image());
    EXPECT_FALSE(isMarked(here));
}
