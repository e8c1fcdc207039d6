/*
 * Checks how memory readings become a pressure level and how events reach registered handlers. The
 * handler test injects events with simulate(), while the others pass literal kernel text and
 * made-up readings to functions that need no instance.
 */
#include "platform/memorypressure/MemoryPressureSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace borealith::platform;
using Level = MemoryPressureLevel;
using Readings = MemoryPressureSource::Readings;

namespace {

TEST(MemoryPressureSourceTest, SimulatedEventsReachEveryHandlerUntilRemoved)
{
    MemoryPressureSource source;
    std::vector<Level> first, second;
    // The id is kept because removeHandler needs it; the second handler stays registered
    // throughout and so also sees the critical event.
    const int id = source.addHandler([&](Level level) { first.push_back(level); });
    source.addHandler([&](Level level) { second.push_back(level); });
    source.simulate(Level::warning);
    source.removeHandler(id);
    source.simulate(Level::critical);
    source.simulate(Level::normal); // not an event
    EXPECT_EQ(first, std::vector{Level::warning});
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(second, (std::vector{Level::warning, Level::critical}));
}

TEST(MemoryPressureSourceTest, KernelFilesAreParsed)
{
    EXPECT_EQ(MemoryPressureSource::keyedValue("low 0\nhigh 12\nmax 3\n", "high"), 12);
    // A "kB" suffix scales the number to bytes, so 250 kB reads as 256000, while a bare counter
    // such as "high 12" stays 12.
    EXPECT_EQ(MemoryPressureSource::keyedValue("MemTotal:  1000 kB\nMemAvailable:   250 kB\n", "MemAvailable"),
              250 * 1024);
    EXPECT_FALSE(MemoryPressureSource::keyedValue("high x\n", "high"));
    const QByteArray pressure =
        "some avg10=12.50 avg60=1.00 avg300=0.00 total=1\nfull avg10=3.25 avg60=0 avg300=0 total=1\n";
    EXPECT_EQ(MemoryPressureSource::pressureAverage10(pressure, "some"), 12.5);
    EXPECT_EQ(MemoryPressureSource::pressureAverage10(pressure, "full"), 3.25);
}

struct LevelCase {
    const char* name;
    Readings now;
    Readings previous;
    Level expected;
};

class MemoryPressureLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MemoryPressureLevelTest, ReadingsMapToALevel)
{
    EXPECT_EQ(MemoryPressureSource::levelOf(GetParam().now, GetParam().previous), GetParam().expected)
        << GetParam().name;
}

// Readings not set here keep their defaults, which the "nothing readable" case shows to mean no
// pressure.
Readings available(std::int64_t free, std::int64_t total)
{
    Readings readings;
    readings.memAvailable = free;
    readings.memTotal = total;
    return readings;
}

Readings cgroupEvents(std::int64_t high, std::int64_t max)
{
    Readings readings;
    readings.cgroupHighEvents = high;
    readings.cgroupMaxEvents = max;
    return readings;
}

// The shares are inclusive limits: exactly 10 of 100 is already a warning and exactly 5 of 100
// critical. Event counters matter only by their growth since the previous reading, so 3 after 2
// warns but 3 after 3 does not. In the last case high stays at 3, so critical comes from max going
// from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Sources, MemoryPressureLevelTest,
    ::testing::Values(LevelCase{"nothing readable", {}, {}, Level::normal},
                      LevelCase{"plenty available", available(50, 100), {}, Level::normal},
                      LevelCase{"a tenth available", available(10, 100), {}, Level::warning},
                      LevelCase{"a twentieth available", available(5, 100), {}, Level::critical},
                      LevelCase{"high events grew", cgroupEvents(3, 0), cgroupEvents(2, 0), Level::warning},
                      LevelCase{"old high events", cgroupEvents(3, 0), cgroupEvents(3, 0), Level::normal},
                      LevelCase{"max events grew", cgroupEvents(3, 1), cgroupEvents(3, 0), Level::critical}));

} // namespace
