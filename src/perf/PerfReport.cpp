/*
 * Turns a probe report into JSON bytes and back, and writes those bytes to a file. Encoding builds
 * the whole JSON tree from the report, then walks it to swap non-finite numbers for 0 and note
 * where they stood, and only then produces the text. Decoding works through the keys one by one,
 * and the first unacceptable one ends it with an exception, so no half-filled report is returned.
 * Both directions spell out the key names by hand, so a key renamed in one must be renamed in the
 * other.
 */
#include "perf/PerfReport.h"

#include "perf/PerfJson.h"
#include "platform/files/FileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

#include <cmath>

namespace borealith::perf::PerfProbe {

namespace {

using platform::json::Json;

constexpr int kIndent = 2;

// The nested frame and long-task figures are converted by the to_json overloads for their types,
// which the JSON library finds by argument lookup. averageFPS and hitchTimeRatio are written as
// the phase holds them, not computed again from the frames.
Json phaseJson(const Phase& phase)
{
    Json json = {{"name", phase.name.toStdString()},
                 {"pointsPerSecond", phase.pointsPerSecond},
                 {"duration", phase.duration},
                 {"frames", phase.frames},
                 {"hitchTimeRatio", phase.hitchTimeRatio},
                 {"averageFPS", phase.averageFPS},
                 {"longTasks", phase.longTasks},
                 {"averageBlankFraction", phase.averageBlankFraction},
                 {"worstBlankFraction", phase.worstBlankFraction},
                 {"maxLiveTiles", phase.maxLiveTiles}};
    platform::json::putOptional(json, "footprintBytes", phase.footprintBytes);
    platform::json::putOptional(json, "thumbnailCacheBytes", phase.thumbnailCacheBytes);
    platform::json::putOptional(json, "imagePresents", phase.imagePresents);
    platform::json::putOptional(json, "imagePresentBytes", phase.imagePresentBytes);
    platform::json::putOptional(json, "tilePasses", phase.tilePasses);
    platform::json::putOptional(json, "tilePassSeconds", phase.tilePassSeconds);
    return json;
}

// The ratios are read back as stored, not derived from the frames. A further key read as required
// here would make report files written before it undecodable, so later additions belong with the
// optional ones.
Phase phaseFromJson(const Json& json)
{
    Phase phase;
    phase.name = requiredString(json, "name");
    phase.pointsPerSecond = requiredNumber(json, "pointsPerSecond");
    phase.duration = requiredNumber(json, "duration");
    phase.frames = json.at("frames").get<PerfFrameStats>();
    phase.hitchTimeRatio = requiredNumber(json, "hitchTimeRatio");
    phase.averageFPS = requiredNumber(json, "averageFPS");
    phase.longTasks = json.at("longTasks").get<PerfLongTaskStats>();
    phase.averageBlankFraction = requiredNumber(json, "averageBlankFraction");
    phase.worstBlankFraction = requiredNumber(json, "worstBlankFraction");
    phase.maxLiveTiles = requiredInteger(json, "maxLiveTiles");
    phase.footprintBytes = optionalInteger(json, "footprintBytes");
    phase.thumbnailCacheBytes = optionalInteger(json, "thumbnailCacheBytes");
    phase.imagePresents = optionalInteger(json, "imagePresents");
    phase.imagePresentBytes = optionalInteger(json, "imagePresentBytes");
    phase.tilePasses = optionalInteger(json, "tilePasses");
    phase.tilePassSeconds = optionalNumber(json, "tilePassSeconds");
    return phase;
}

// An invalid date is replaced by the current time, so the key never holds an empty text. The shift
// to UTC has to come before formatting because the 'Z' is a fixed character of the pattern:
// 14:30:05.900 at +02:00 becomes 12:30:05Z, with the fraction dropped.
QString internetDateTime(const QDateTime& date)
{
    const QDateTime valid = date.isValid() ? date : QDateTime::currentDateTimeUtc();
    return valid.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QDateTime dateFromJson(const Json& json)
{
    const QString text = requiredString(json, "date");
    // ISODate also accepts other offsets, which the conversion below brings to UTC; a text without
    // any offset is taken as local time.
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    // Thrown as one of the JSON library's own exceptions, so callers need to catch only one family
    // for all malformed content.
    if (!date.isValid()) throw Json::other_error::create(501, "date must be an internet date-time", &json);
    return date.toTimeZone(QTimeZone::utc());
}

Json reportJson(const Report& report)
{
    Json phases = Json::array();
    for (const Phase& phase : report.phases) phases.push_back(phaseJson(phase));
    Json notes = Json::array();
    for (const QString& note : report.notes) notes.push_back(note.toStdString());
    Json json = {{"variant", report.variant.toStdString()},
                 {"date", internetDateTime(report.date).toStdString()},
                 {"appVersion", report.appVersion.toStdString()},
                 {"photoCount", report.photoCount},
                 {"windowSize", Json::array({report.windowSize.width(), report.windowSize.height()})},
                 {"backingScale", report.backingScale},
                 {"windowAttachedSeconds", report.windowAttachedSeconds},
                 {"phases", phases},
                 {"thumbnailCacheBytes", report.thumbnailCacheBytes},
                 {"previewCacheBytes", report.previewCacheBytes},
                 {"footprintBytesAfterLaunch", report.footprintBytesAfterLaunch},
                 {"footprintBytesAfterScroll", report.footprintBytesAfterScroll},
                 {"notes", notes}};
    platform::json::putOptional(json, "firstViewportSeconds", report.firstViewportSeconds);
    platform::json::putOptional(json, "firstViewportSinceWindowSeconds", report.firstViewportSinceWindowSeconds);
    platform::json::putOptional(json, "footprintBytesSettled", report.footprintBytesSettled);
    return json;
}

// Replaces every number that is not finite by 0 and lists where, as "phases[2].averageFPS".
void replaceNonFinite(Json& value, const std::string& path, QStringList& places)
{
    // Integers need no test, as only floating-point values can be NaN or infinite. Left in place,
    // such a value would be dumped as null, which is not a number when read back.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        value = 0.0;
        places << QString::fromStdString(path);
    } else if (value.is_object()) {
        // The root has an empty path, so its keys get no leading dot: "backingScale", but
        // "phases[2].averageFPS" further down. The child is a reference into the tree, so the
        // replacement happens in place.
        for (auto& [key, child] : value.items()) replaceNonFinite(child, path.empty() ? key : path + "." + key, places);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            replaceNonFinite(value[i], path + "[" + std::to_string(i) + "]", places);
    }
}

} // namespace

Report defaultReport(const QStringList& notes)
{
    Report report;
    report.date = QDateTime::currentDateTimeUtc();
    report.notes = notes;
    return report;
}

QByteArray encodeReport(const Report& report)
{
    Json json = reportJson(report);
    QStringList places;
    replaceNonFinite(json, "", places);
    // The notes are added after the walk, to the JSON tree alone; the caller's report keeps its
    // original figures and notes. A NaN in the third phase's averageFPS thus gives 0 there and a
    // last note naming phases[2].averageFPS.
    for (const QString& place : places)
        json["notes"].push_back(QStringLiteral("non-finite number at %1 written as 0").arg(place).toStdString());
    return platform::json::dumpBytes(json, kIndent);
}

Report decodeReport(const QByteArray& bytes)
{
    const Json json = platform::json::parse(bytes);
    Report report;
    report.variant = requiredString(json, "variant");
    report.date = dateFromJson(json);
    report.appVersion = requiredString(json, "appVersion");
    report.photoCount = requiredInteger(json, "photoCount");
    const Json& size = json.at("windowSize");
    // The order of the tests matters: the length is known to be 2 before the elements are indexed,
    // since indexing a const array past its end is undefined.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
        throw Json::type_error::create(302, "windowSize must be two numbers", &size);
    report.windowSize = QSizeF(size[0].get<double>(), size[1].get<double>());
    report.backingScale = requiredNumber(json, "backingScale");
    report.firstViewportSeconds = optionalNumber(json, "firstViewportSeconds");
    report.firstViewportSinceWindowSeconds = optionalNumber(json, "firstViewportSinceWindowSeconds");
    report.windowAttachedSeconds = requiredNumber(json, "windowAttachedSeconds");
    for (const Json& phase : requiredArray(json, "phases")) report.phases.push_back(phaseFromJson(phase));
    report.thumbnailCacheBytes = requiredInteger(json, "thumbnailCacheBytes");
    report.previewCacheBytes = requiredInteger(json, "previewCacheBytes");
    report.footprintBytesAfterLaunch = requiredInteger(json, "footprintBytesAfterLaunch");
    report.footprintBytesAfterScroll = requiredInteger(json, "footprintBytesAfterScroll");
    report.footprintBytesSettled = optionalInteger(json, "footprintBytesSettled");
    for (const Json& note : requiredArray(json, "notes")) {
        if (!note.is_string()) throw Json::type_error::create(302, "notes must be texts", &note);
        report.notes << QString::fromStdString(note.get<std::string>());
    }
    return report;
}

bool writeReport(const Report& report, const QString& path)
{
    // The bytes are complete before the disk is touched. The result of mkpath is not looked at;
    // the caller learns of the outcome from the write alone.
    const QByteArray bytes = encodeReport(report);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return platform::files::writeAtomically(path, bytes);
}

} // namespace borealith::perf::PerfProbe
