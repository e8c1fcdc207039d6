/*
 * Gives a place one spelling and tests containment by comparing such spellings as text.
 */
#include "library/store/CanonicalPath.h"

#include <QDir>
#include <QFileInfo>

namespace borealith::library {

QString canonicalPath(const QString& path)
{
    QString cleaned = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QString resolved = QFileInfo(cleaned).canonicalFilePath();
    // canonicalFilePath returns an empty string for a path that does not exist.
    return resolved.isEmpty() ? cleaned : QDir::cleanPath(resolved);
}

bool pathLiesInside(const QString& path, const QString& folder)
{
    // "/" already ends in the separator, so the general test below would look for a second one.
    if (folder == QLatin1String("/")) return path.size() > 1 && path.startsWith(QLatin1Char('/'));
    // The separator test keeps "/a/bc" from counting as inside "/a/b".
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

} // namespace borealith::library
