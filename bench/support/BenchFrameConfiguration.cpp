/*
 * Turns a JSON file into a frame configuration, reporting a failed read or parse and returning
 * none.
 */
#include "BenchFrameConfiguration.h"

#include "BenchOutput.h"

#include "platform/files/FileIO.h"
#include "platform/json/Json.h"

#include <cstdio>
#include <exception>

namespace borealith::bench {

std::optional<framemodel::FrameConfiguration> readFrameConfiguration(const QString& path, const char* command)
{
    if (path.isEmpty()) return framemodel::FrameConfiguration{};
    // The limit is 16777216 bytes, the 16 MB named in the message below.
    const auto bytes = platform::files::readFile(path, qint64(1) << 24);
    if (!bytes) {
        reportFailure(command, path, QStringLiteral("cannot be read (missing, not a regular file, or over 16 MB)"));
        return std::nullopt;
    }
    // Parsing, conversion and normalising all sit inside the try, so a standard exception from any
    // of them becomes a reported failure.
    try {
        auto configuration = platform::json::Json::parse(bytes->toStdString()).get<framemodel::FrameConfiguration>();
        configuration.normalizeTemplateOptions();
        return configuration;
    } catch (const std::exception& error) {
        reportFailure(command, path, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace borealith::bench
