/*
 * Gives the bench commands one way to answer: results go to stdout as JSON and failures to stderr,
 * so the two can be read apart. The folder check reports its own failures, so a caller only needs
 * to stop on false.
 */
#include "BenchOutput.h"

#include <QFile>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace borealith::bench {

void printJson(const platform::json::Json& object)
{
    std::printf("%s\n", platform::json::dump(object).c_str());
    std::fflush(stdout);
}

void reportFailure(const char* command, const QString& subject, const QString& reason)
{
    std::fprintf(stderr, "%s: %s: %s\n", command, qPrintable(subject), qPrintable(reason));
}

bool prepareOutputFolder(const QString& path, const char* command)
{
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        reportFailure(command, path, QStringLiteral("exists and is not a folder"));
        return false;
    }
    // A folder that already exists makes create_directories return false without an error, so the
    // error code decides here, not the return value.
    std::filesystem::create_directories(folder, error);
    if (error) {
        reportFailure(command, path, QString::fromLocal8Bit(error.message()));
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        reportFailure(command, path, QStringLiteral("folder is not writable"));
        return false;
    }
    return true;
}

} // namespace borealith::bench
