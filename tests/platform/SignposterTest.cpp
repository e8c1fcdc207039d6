/*
 * Records what Signposter reports through its test observer and checks that begin and end events
 * pair up by id, also when an exception leaves the scope. The observer is set on the class and not
 * on one signposter, so the fixture installs it before each test and removes it afterwards. A last
 * test reads the running executable for the probe names.
 */
#include "platform/signpost/Signposter.h"

#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>
#include <string>
#include <vector>

using namespace borealith::platform;

namespace {

// Category and name are copied into strings, so a record doesn't depend on how long the reported
// pointers stay valid.
struct Recorded {
    Signposter::Phase phase;
    std::string category;
    std::string name;
    std::uint64_t id;
};

class SignposterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Signposter::setObserverForTesting(
            [this](Signposter::Phase phase, const char* category, const SignpostInterval& interval) {
                events.push_back({phase, category, interval.name, interval.id});
            });
    }
    // The observer captures the fixture, which is destroyed after its test; left in place it would
    // be called with a dangling pointer.
    void TearDown() override { Signposter::setObserverForTesting(nullptr); }

    std::vector<Recorded> events;
};

void indexThatFailsEarly()
{
    // The interval must be a named variable: a discarded temporary would end here and not during
    // the unwinding.
    auto interval = Signposter::library().scoped("LibraryIndex");
    throw std::runtime_error("folder not connected");
}

} // namespace

TEST_F(SignposterTest, SameNameTwiceGivesTwoIdsEachEndedByItsOwn)
{
    const auto& signposter = Signposter::library();
    const auto first = signposter.begin("ExportRender");
    const auto second = signposter.begin("ExportRender");
    EXPECT_NE(first.id, second.id);
    signposter.end(first);
    signposter.end(second);
    ASSERT_EQ(events.size(), 4u);
    // Events 0 and 1 are the two begins, so the ends start at index 2.
    EXPECT_EQ(events[2].phase, Signposter::Phase::end);
    EXPECT_EQ(events[2].id, first.id);
    EXPECT_EQ(events[3].id, second.id);
    EXPECT_EQ(events[0].category, "LibraryPerformance");
}

TEST_F(SignposterTest, ScopedIntervalEndsOnAnEarlyWayOut)
{
    EXPECT_THROW(indexThatFailsEarly(), std::runtime_error);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, Signposter::Phase::begin);
    EXPECT_EQ(events[1].phase, Signposter::Phase::end);
    EXPECT_EQ(events[1].name, "LibraryIndex");
    EXPECT_EQ(events[0].id, events[1].id);
}

TEST(Signposter, ProbesAreInTheBinaryForTracers)
{
    QFile self("/proc/self/exe");
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const QByteArray image = self.readAll();
    // Each probe's note holds "provider\0name\0".
    EXPECT_TRUE(image.contains(QByteArray("borealith\0interval_begin\0", 25)));
    // The length is given because the text holds zero bytes, at which a plain C string would stop:
    // 9 + 1 + 12 + 1 = 23.
    EXPECT_TRUE(image.contains(QByteArray("borealith\0interval_end\0", 23)));
}
