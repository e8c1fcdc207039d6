/*
 * Looks a camera up in the process memory first and in the user defaults second, and saves in the
 * same order. Memory uses the plain scope key, while the defaults use the prefixed and escaped
 * form of it. Runs that do not persist skip the defaults both ways, and a stored value that cannot
 * be read counts as no camera.
 */
#include "browser/spatial/SpatialCameraPersistence.h"

#include "platform/defaults/UserDefaults.h"

namespace borealith::browser {

namespace {

// Part of the stored key: under another prefix, cameras saved earlier are no longer found.
const QString cameraKeyPrefix = QStringLiteral("borealith.mac.camera.v2.");

// "%" is escaped as well as "/", so that "a/b" becomes "a%2Fb" while a literal "a%2Fb" becomes
// "a%252Fb" and the two stay apart.
QString escapedScope(const QString& scopeKey)
{
    QString escaped;
    escaped.reserve(scopeKey.size());
    for (QChar c : scopeKey) {
        if (c == QLatin1Char('%'))
            escaped += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            escaped += QStringLiteral("%2F");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

QString spatialScopeKey(SpatialBrowserMode mode, const QString& scopeID)
{
    return rawValue(mode) + QLatin1Char('|') + scopeID;
}

QString spatialCameraDefaultsKey(const QString& scopeKey)
{
    return cameraKeyPrefix + escapedScope(scopeKey);
}

SpatialCameraMemory& sharedSpatialCameraMemory()
{
    // Created on the first call; callers get a reference, so they all share this one hash.
    static SpatialCameraMemory memory;
    return memory;
}

SpatialCameraPersistence::SpatialCameraPersistence(platform::LaunchArguments arguments)
    : SpatialCameraPersistence(platform::UserDefaults::standard(), std::move(arguments), sharedSpatialCameraMemory())
{}

// Keeps references to the defaults and the memory, so both must outlive this object and its
// copies.
SpatialCameraPersistence::SpatialCameraPersistence(platform::UserDefaults& defaults,
                                                   platform::LaunchArguments arguments, SpatialCameraMemory& memory)
    : m_defaults(defaults),
      m_arguments(std::move(arguments)),
      m_memory(memory)
{}

bool SpatialCameraPersistence::persistsCameras() const
{
    return !m_arguments.contains(QString::fromLatin1(platform::launch::uiTestFixtureLibrary)) &&
        !m_arguments.contains(QString::fromLatin1(platform::launch::perfFixtureCount));
}

std::optional<SpatialCamera> SpatialCameraPersistence::loadCamera(const QString& scopeKey) const
{
    // Memory is asked before the persistence test, so runs without persistence still get back what
    // they saved.
    if (const auto remembered = m_memory.constFind(scopeKey); remembered != m_memory.constEnd()) return *remembered;
    if (!persistsCameras()) return std::nullopt;
    const std::optional<QByteArray> stored = m_defaults.dataValue(spatialCameraDefaultsKey(scopeKey));
    if (!stored) return std::nullopt;
    try {
        return cameraFromJson(platform::json::parse(*stored));
    } catch (const platform::json::Json::exception&) {
        return std::nullopt;
    }
}

void SpatialCameraPersistence::saveCamera(const SpatialCamera& camera, const QString& scopeKey)
{
    // Memorised before anything that can return early or throw, so a later load in this process
    // finds this camera whatever becomes of the write.
    m_memory.insert(scopeKey, camera);
    if (!persistsCameras()) return;
    try {
        m_defaults.setData(spatialCameraDefaultsKey(scopeKey), platform::json::dumpBytes(cameraJson(camera)));
    } catch (const platform::json::EncodingError&) {
        // A camera that cannot be encoded is not written; the memory still has it.
    }
}

} // namespace borealith::browser
