/*
 * Builds the app's folder paths from the environment at each call, with fallbacks under the home
 * or temp folder. The first three only compute a path and create nothing; the private temporary
 * folder is also prepared on disk.
 */
#include "platform/files/AppPaths.h"

#include "platform/files/FileIO.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace borealith::platform::AppPaths {

namespace {
QString xdg(const char* variable, const QString& fallbackUnderHome)
{
    QString value = qEnvironmentVariable(variable);
    // A relative value is ignored like an unset one: XDG_CACHE_HOME=cache gives ~/.cache, so the
    // result never depends on the working directory.
    if (value.isEmpty() || !QDir::isAbsolutePath(value)) value = QDir::homePath() + fallbackUnderHome;
    return QDir::cleanPath(value);
}
} // namespace

QString applicationSupport()
{
    return xdg("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/Borealith");
}

QString caches()
{
    return xdg("XDG_CACHE_HOME", QStringLiteral("/.cache")) + QStringLiteral("/Borealith");
}

QString configuration()
{
    return xdg("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/Borealith");
}

QString privateTemporary()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        QString path = QDir::cleanPath(runtime) + QStringLiteral("/borealith");
        if (files::ensurePrivateDirectory(path)) return path;
    }
    QString path = QDir::tempPath() + QStringLiteral("/borealith-") + QString::number(::getuid());
    files::ensurePrivateDirectory(path);
    return path;
}

} // namespace borealith::platform::AppPaths
