#pragma once

// The report of one scripted performance run: the run's identity, the time to the first
// filled viewport, one phase per scripted interaction with the monitor's figures at its end,
// the cache and memory figures and diagnostic notes. Written as one pretty-printed JSON file
// with sorted keys; optional figures without a value are left out.

#include "perf/PerfStatistics.h"

#include <QByteArray>
#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace borealith::perf::PerfProbe {

struct Phase {
    QString name;
    double pointsPerSecond = 0; // 0 where the phase has no speed
    double duration = 0; // seconds asked for, 0 where the phase has none
    PerfFrameStats frames;
    double hitchTimeRatio = 0; // milliseconds of hitch per second
    double averageFPS = 0;
    PerfLongTaskStats longTasks;
    double averageBlankFraction = 0;
    double worstBlankFraction = 0;
    qint64 maxLiveTiles = 0;
    // Always filled by a captured phase; older reports may lack them.
    std::optional<qint64> footprintBytes;
    std::optional<qint64> thumbnailCacheBytes;
    std::optional<qint64> imagePresents;
    std::optional<qint64> imagePresentBytes;
    std::optional<qint64> tilePasses;
    std::optional<double> tilePassSeconds;

    friend bool operator==(const Phase&, const Phase&) = default;
};

struct Report {
    QString variant = QStringLiteral("unnamed");
    QDateTime date; // whole seconds, UTC
    QString appVersion = QStringLiteral("?");
    qint64 photoCount = 0;
    QSizeF windowSize{0, 0};
    double backingScale = 1;
    std::optional<double> firstViewportSeconds; // none when the wait timed out
    std::optional<double> firstViewportSinceWindowSeconds; // the same, from the window's attachment
    double windowAttachedSeconds = 0;
    std::vector<Phase> phases;
    qint64 thumbnailCacheBytes = 0;
    qint64 previewCacheBytes = 0;
    qint64 footprintBytesAfterLaunch = 0;
    qint64 footprintBytesAfterScroll = 0;
    std::optional<qint64> footprintBytesSettled;
    QStringList notes;

    friend bool operator==(const Report&, const Report&) = default;
};

// The report of a run that could not start: dated now, with the given notes.
Report defaultReport(const QStringList& notes);

// The file's bytes. A figure that is not a finite number is written as 0 and named in a note,
// so the file is always valid JSON and never silently loses the rest of the run.
QByteArray encodeReport(const Report& report);
// Reads a report back; throws nlohmann::json::exception when a required key is missing or of
// the wrong kind, or the date is not an internet date-time.
Report decodeReport(const QByteArray& bytes);

// Writes the report to `path` atomically, creating its folder first; false when nothing could be
// written.
bool writeReport(const Report& report, const QString& path);

} // namespace borealith::perf::PerfProbe
