/*
 * Judges a path by its text alone, counting how deep each component leads, without touching the
 * disk.
 */
#include "library/RelativePath.h"

#include <QStringList>

namespace borealith::library {

bool staysInsideRoot(const QString& relativePath)
{
    if (relativePath.isEmpty() || relativePath.startsWith(QLatin1Char('/')) || relativePath.contains(QLatin1Char('\0')))
        return false;
    int depth = 0;
    for (const QString& component : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == QLatin1String(".")) continue;
        depth += component == QLatin1String("..") ? -1 : 1;
        // Tested at each step, because "../a/b" ends at depth 1 yet leaves the root on the way.
        if (depth < 0) return false;
    }
    // "a/.." ends at 0, the root itself, and is refused.
    return depth > 0;
}

} // namespace borealith::library
