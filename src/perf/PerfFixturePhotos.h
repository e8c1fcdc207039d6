#pragma once

// Synthetic photos for performance runs: a launch argument fills the library with a reproducible
// set of real JPEG files in the caches folder, each drawn from its index alone, together with
// ready-made records whose metadata counts as loaded. Files generated once are reused.

#include "photo/PhotoAsset.h"
#include "photo/PhotoMetadata.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace borealith::perf {

// The largest fixture set a run may ask for.
inline constexpr int kMaxPerfFixtureCount = 20000;

// The number after the first "-BorealithPerfFixtureCount" in `launchArguments`: a whole decimal
// number with an optional sign. None when the flag is missing or last, when the next argument
// is not such a number, or when it is below 1; above the maximum it is the maximum.
std::optional<int> perfFixtureCount(const QStringList& launchArguments);

// "<caches>/Borealith/PerfFixture-v1-<count>": every count has a folder of its own.
QString perfFixtureDirectory(int count);

// The pixel size of fixture `index`: a long edge of 2400 and one of ten aspect ratios.
QSize perfFixtureSize(int index);

// The synthetic camera metadata of fixture `index`.
photo::PhotoMetadata perfFixtureMetadata(int index);

// Draws fixture `index` and writes it to `path` as a JPEG. Failures write nothing, silently.
void writePerfFixtureJPEG(int index, const QString& path);

// Makes sure the files of `count` fixtures exist (drawing the missing ones on every core) and
// returns their records in number order; fresh ids on every call.
std::vector<photo::PhotoAsset> makePerfFixturePhotos(int count);

// Deletes the thumbnail cache's disk folder with everything in it, for cold-cache runs.
// A folder that is missing or cannot be removed is left as it is.
void removeThumbnailCacheDirectory();

} // namespace borealith::perf
