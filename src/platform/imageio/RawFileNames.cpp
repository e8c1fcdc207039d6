/*
 * Tells a camera RAW file by its name alone, looking up the lower-cased suffix in a set built on
 * first use.
 */
#include "platform/imageio/RawFileNames.h"

#include <QFileInfo>

namespace borealith::platform {

const QSet<QString>& rawFileExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> raw;
        for (const char* extension :
             {"arw", "cr2", "cr3", "dng", "nef", "nrw", "raf", "orf", "rw2", "pef", "rwl", "3fr", "iiq", "sr2", "srw"})
            raw.insert(QString::fromLatin1(extension));
        return raw;
    }();
    return extensions;
}

bool isRawFileName(const QString& fileName)
{
    // Only what follows the last dot counts: "a.nef.jpg" is looked up as "jpg".
    return rawFileExtensions().contains(QFileInfo(fileName).suffix().toLower());
}

} // namespace borealith::platform
