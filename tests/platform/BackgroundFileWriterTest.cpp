#include "platform/files/BackgroundFileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using borealith::platform::files::BackgroundFileWriter;

namespace {

// A write that holds until the test lets it go, so the test sees what happens meanwhile.
struct HeldWrite {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    std::atomic<int> runs{0};

    void run()
    {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        ++runs;
    }
    void waitUntilStarted()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started; });
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

} // namespace

// The caller never waits for a write, requests made while one runs collapse into a single write
// of the newest contents, and waitForWrites returns once they are written.
TEST(BackgroundFileWriter, RequestsWhileAWriteRunsCollapseIntoOne)
{
    HeldWrite write;
    BackgroundFileWriter writer([&] { write.run(); });

    writer.requestWrite();
    write.waitUntilStarted(); // the first write is held on the writer's thread…
    for (int i = 0; i < 5; ++i) writer.requestWrite(); // …and these return regardless
    EXPECT_EQ(write.runs, 0);

    write.release();
    writer.waitForWrites();
    EXPECT_EQ(write.runs, 2) << "the first write, then one for the five asked for while it ran";
}

// Nothing asked for is lost when the writer goes.
TEST(BackgroundFileWriter, ADestroyedWriterFinishesWhatWasAskedFor)
{
    std::atomic<int> runs{0};
    {
        BackgroundFileWriter writer([&] { ++runs; });
        writer.requestWrite();
    }
    EXPECT_EQ(runs, 1);

    {
        BackgroundFileWriter idle([&] { ++runs; });
    }
    EXPECT_EQ(runs, 1) << "a writer asked for nothing writes nothing";
}
