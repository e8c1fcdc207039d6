#pragma once

// The figures the performance instrumentation accumulates: frame pacing, main-thread busy
// spans and the share of visible tiles still blank. Plain values that only add up the numbers
// they are given (seconds throughout); the monitor owns the live copies, the display and the
// probe's report read them.

#include "platform/json/Json.h"

#include <QtGlobal>

#include <vector>

namespace borealith::perf {

struct PerfFrameStats {
    qint64 frames = 0;
    qint64 hitches = 0; // frames longer than 1.5 budgets
    double hitchTime = 0; // summed excess of each hitch over one budget
    double totalTime = 0; // summed frame durations
    double worstFrame = 0; // longest frame

    // Adds one frame; a duration or budget that is not a finite number above 0 adds nothing.
    void record(double frameDuration, double budget);

    // Frames per second, 0 for an empty record.
    double averageFPS() const;
    // Milliseconds of hitch per second of frames, 0 for an empty record.
    double hitchTimeRatio() const;

    friend bool operator==(const PerfFrameStats&, const PerfFrameStats&) = default;
};

// One busy span of the main thread long enough to be listed: when it began (steady seconds), how
// long it lasted and how much of that the thread computed. The rest it waited (for a processor,
// a lock, the display server), which tells a slow turn from a starved one.
struct PerfBusySpan {
    double start = 0;
    double duration = 0;
    double processorTime = 0;

    friend bool operator==(const PerfBusySpan&, const PerfBusySpan&) = default;
};

struct PerfLongTaskStats {
    qint64 over50ms = 0;
    qint64 over100ms = 0;
    qint64 over250ms = 0;
    double worst = 0;
    double busyTime = 0; // every span, short ones included
    std::vector<PerfBusySpan> listedSpans; // the spans over 25 ms, in order, at most 400

    // Adds one busy span; a duration that is not a finite number above 0 adds nothing.
    void record(double duration);
    // The same, listing the span when it is long enough.
    void record(const PerfBusySpan& span);

    friend bool operator==(const PerfLongTaskStats&, const PerfLongTaskStats&) = default;
};

struct PerfBlankStats {
    qint64 samples = 0;
    double blankFractionSum = 0; // each sample between 0 and 1
    double worstBlankFraction = 0;

    // The mean sampled fraction, 0 without samples.
    double averageBlankFraction() const;

    friend bool operator==(const PerfBlankStats&, const PerfBlankStats&) = default;
};

// JSON objects keyed by the field names; decoding needs every key with its exact type.
void to_json(platform::json::Json& json, const PerfFrameStats& stats);
void from_json(const platform::json::Json& json, PerfFrameStats& stats);
void to_json(platform::json::Json& json, const PerfBusySpan& span);
void from_json(const platform::json::Json& json, PerfBusySpan& span);
void to_json(platform::json::Json& json, const PerfLongTaskStats& stats);
void from_json(const platform::json::Json& json, PerfLongTaskStats& stats);
void to_json(platform::json::Json& json, const PerfBlankStats& stats);
void from_json(const platform::json::Json& json, PerfBlankStats& stats);

} // namespace borealith::perf
