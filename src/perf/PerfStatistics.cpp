/*
 * Adds up frame, busy-span and blank-tile figures and converts them to and from JSON. The record
 * methods drop unusable durations before touching any sum, and the averages are worked out from
 * the sums on request, with an empty record giving 0. The JSON functions carry only the stored
 * fields, so the averages are not part of them.
 */
#include "perf/PerfStatistics.h"

#include "perf/PerfJson.h"

#include <algorithm>
#include <cmath>

namespace borealith::perf {

namespace {

constexpr double kHitchBudgets = 1.5;
constexpr double kLongTaskThresholds[] = {0.05, 0.1, 0.25};
constexpr double kListedSpan = 0.025;
constexpr std::size_t kListedSpansLimit = 400;

bool isPositiveDuration(double seconds)
{
    return std::isfinite(seconds) && seconds > 0;
}

} // namespace

// With a budget of 0.010 s the hitch limit is 0.015 s: a frame of 0.014 s only adds to the totals,
// while one of 0.030 s is a hitch and adds 0.020 s, its excess over the budget rather than over
// the limit. The negated budget test turns away NaN as well.
void PerfFrameStats::record(double frameDuration, double budget)
{
    if (!isPositiveDuration(frameDuration) || !(budget > 0)) return;
    ++frames;
    totalTime += frameDuration;
    worstFrame = std::max(worstFrame, frameDuration);
    if (frameDuration > kHitchBudgets * budget) {
        ++hitches;
        hitchTime += frameDuration - budget;
    }
}

double PerfFrameStats::averageFPS() const
{
    return totalTime > 0 ? double(frames) / totalTime : 0;
}

// The factor turns seconds into milliseconds: 0.02 s of hitch in 2 s of frames gives 10.
double PerfFrameStats::hitchTimeRatio() const
{
    return totalTime > 0 ? 1000 * hitchTime / totalTime : 0;
}

void PerfLongTaskStats::record(double duration)
{
    if (!isPositiveDuration(duration)) return;
    busyTime += duration;
    worst = std::max(worst, duration);
    // Same order as kLongTaskThresholds, which the loop indexes in step. The counters overlap: a
    // span of 0.12 s raises both over50ms and over100ms, and one of exactly 0.05 s raises none.
    qint64* counters[] = {&over50ms, &over100ms, &over250ms};
    for (int i = 0; i < 3; ++i)
        if (duration > kLongTaskThresholds[i]) ++*counters[i];
}

void PerfLongTaskStats::record(const PerfBusySpan& span)
{
    record(span.duration);
    // The duration is tested again because an infinite one would pass the length comparison. Once
    // the list is full the earliest spans stay and later ones still count in the totals above.
    if (isPositiveDuration(span.duration) && span.duration > kListedSpan && listedSpans.size() < kListedSpansLimit)
        listedSpans.push_back(span);
}

double PerfBlankStats::averageBlankFraction() const
{
    return samples >= 1 ? blankFractionSum / double(samples) : 0;
}

void to_json(platform::json::Json& json, const PerfFrameStats& stats)
{
    json = {{"frames", stats.frames},
            {"hitches", stats.hitches},
            {"hitchTime", stats.hitchTime},
            {"totalTime", stats.totalTime},
            {"worstFrame", stats.worstFrame}};
}

void from_json(const platform::json::Json& json, PerfFrameStats& stats)
{
    stats.frames = requiredInteger(json, "frames");
    stats.hitches = requiredInteger(json, "hitches");
    stats.hitchTime = requiredNumber(json, "hitchTime");
    stats.totalTime = requiredNumber(json, "totalTime");
    stats.worstFrame = requiredNumber(json, "worstFrame");
}

void to_json(platform::json::Json& json, const PerfBusySpan& span)
{
    json = {{"start", span.start}, {"duration", span.duration}, {"processorTime", span.processorTime}};
}

void from_json(const platform::json::Json& json, PerfBusySpan& span)
{
    span.start = requiredNumber(json, "start");
    span.duration = requiredNumber(json, "duration");
    span.processorTime = requiredNumber(json, "processorTime");
}

void to_json(platform::json::Json& json, const PerfLongTaskStats& stats)
{
    json = {{"over50ms", stats.over50ms},
            {"over100ms", stats.over100ms},
            {"over250ms", stats.over250ms},
            {"worst", stats.worst},
            {"busyTime", stats.busyTime},
            {"listedSpans", stats.listedSpans}};
}

// Fields are assigned one after another, so an exception part way leaves the earlier ones already
// overwritten. The listed spans are decoded through the PerfBusySpan overload, and the limit on
// their number is not applied here.
void from_json(const platform::json::Json& json, PerfLongTaskStats& stats)
{
    stats.over50ms = requiredInteger(json, "over50ms");
    stats.over100ms = requiredInteger(json, "over100ms");
    stats.over250ms = requiredInteger(json, "over250ms");
    stats.worst = requiredNumber(json, "worst");
    stats.busyTime = requiredNumber(json, "busyTime");
    stats.listedSpans = json.at("listedSpans").get<std::vector<PerfBusySpan>>();
}

void to_json(platform::json::Json& json, const PerfBlankStats& stats)
{
    json = {{"samples", stats.samples},
            {"blankFractionSum", stats.blankFractionSum},
            {"worstBlankFraction", stats.worstBlankFraction}};
}

void from_json(const platform::json::Json& json, PerfBlankStats& stats)
{
    stats.samples = requiredInteger(json, "samples");
    stats.blankFractionSum = requiredNumber(json, "blankFractionSum");
    stats.worstBlankFraction = requiredNumber(json, "worstBlankFraction");
}

} // namespace borealith::perf
