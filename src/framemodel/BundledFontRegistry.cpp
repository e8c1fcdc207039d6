/*
 * Loads the shipped font files into Qt and keeps a list that maps each face name to the family,
 * weight and slant needed to request it. bundledFontRegistration() starts the work once on a pool
 * thread, and lookups read the list under one mutex. A lookup made before registration has
 * finished may find nothing, so callers wait first.
 */
#include "framemodel/BundledFontRegistry.h"

#include "framemodel/BundledFontFace.h"
#include "framemodel/FontAliases.h"
#include "platform/files/ResourceLocator.h"
#include "platform/fonts/ApplicationFonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QRawFont>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace borealith::framemodel {

namespace {

QMutex& registryMutex()
{
    static QMutex mutex;
    return mutex;
}

QList<RegisteredFace>& faces()
{
    static QList<RegisteredFace> list;
    return list;
}

// Does not lock; the caller must hold registryMutex().
bool isRegistered(const QString& faceName)
{
    for (const RegisteredFace& face : faces())
        if (face.faceName == faceName) return true;
    return false;
}

std::optional<RegisteredFace> registerFile(const QString& path, const QString& faceName)
{
    int id = platform::fonts::addApplicationFont(path);
    if (id < 0) return std::nullopt;
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return std::nullopt;
    RegisteredFace face{faceName, families.first(), 400, false};
    // The weight class and italic bit of the face's OS/2 table: what Qt matches requests against.
    QRawFont raw(path, 12);
    QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // The last field read occupies bytes 62 and 63, hence the minimum of 64. A shorter or
    // unreadable table leaves weight 400 and upright.
    if (os2.size() >= 64) {
        // Font tables are big-endian: bytes 0x02 0x58 give 600.
        auto u16 = [&](int offset) { return (quint8(os2[offset]) << 8) | quint8(os2[offset + 1]); };
        face.weight = u16(4);
        face.italic = (u16(62) & 0x1) != 0;
    }
    return face;
}

} // namespace

void registerBundledFonts(const QString& fontsFolder)
{
    FontAliases::installSubstitutions();
    const QString folder =
        fontsFolder.isEmpty() ? platform::ResourceLocator::path(QStringLiteral("Fonts")) : fontsFolder;
    for (const QString& fileName : bundledFontFileNames()) {
        const QString faceName = QFileInfo(fileName).completeBaseName();
        const QString path = folder + QLatin1Char('/') + fileName;
        {
            // The lock is released before the file is loaded, so lookups need not wait for the
            // disk. Another thread may add the same face meanwhile, which is why the list is
            // checked again before appending.
            QMutexLocker lock(&registryMutex());
            if (isRegistered(faceName)) continue;
        }
        if (!QFileInfo::exists(path)) continue;
        std::optional<RegisteredFace> face = registerFile(path, faceName);
        if (!face) continue;
        QMutexLocker lock(&registryMutex());
        if (!isRegistered(faceName)) faces().append(*face);
    }
}

QFuture<void> bundledFontRegistration()
{
    // A local static is initialised once even when several threads call together, so a single task
    // is started.
    static const QFuture<void> registration = [] {
        QThreadPool* pool = QThreadPool::globalInstance();
        return QtConcurrent::run(pool, [] {
            QThread::currentThread()->setPriority(QThread::LowPriority);
            registerBundledFonts();
        });
    }();
    return registration;
}

// Also starts the registration if nothing has asked for it yet.
void waitForBundledFonts()
{
    QFuture<void> registration = bundledFontRegistration();
    registration.waitForFinished();
}

std::optional<RegisteredFace> registeredFace(const QString& faceName)
{
    QMutexLocker lock(&registryMutex());
    for (const RegisteredFace& face : faces())
        if (face.faceName == faceName) return face;
    return std::nullopt;
}

QList<RegisteredFace> registeredFaces()
{
    QMutexLocker lock(&registryMutex());
    // Returns a copy taken under the lock, so the caller can iterate while registration continues.
    return faces();
}

QFont fontForFace(const RegisteredFace& face, double pointSize)
{
    QFont font;
    // Qt tries the families in order, so the fallback supplies characters the face itself lacks.
    font.setFamilies({face.family, FontAliases::kCJKFallbackFamily});
    font.setWeight(QFont::Weight(face.weight));
    font.setItalic(face.italic);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace borealith::framemodel
