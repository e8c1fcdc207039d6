/*
 * Settles the resources folder once per process and joins relative paths onto it.
 */
#include "platform/files/ResourceLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace borealith::platform::ResourceLocator {

QString resourcesRoot()
{
    // The first call fixes the root for good, so it must come after QCoreApplication is created;
    // an earlier one passes over the installed folder.
    static const QString root = [] {
        QString override = qEnvironmentVariable("BOREALITH_RESOURCES");
        // An override that is not an existing folder is ignored.
        if (!override.isEmpty() && QFileInfo(override).isDir()) return QDir::cleanPath(override);
        if (QCoreApplication::instance()) {
            QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/borealith");
            if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
        }
        return QDir::cleanPath(QStringLiteral(BOREALITH_SOURCE_DIR "/resources"));
    }();
    return root;
}

QString path(const QString& relativePath)
{
    return resourcesRoot() + QLatin1Char('/') + relativePath;
}

} // namespace borealith::platform::ResourceLocator
