/*
 * Writes a bookmark as JSON holding a path and the device and inode found there, and later
 * compares them with what the path leads to. A missing place or unreadable bytes yield no result,
 * whereas a different place at the same path still resolves but is marked stale.
 */
#include "platform/access/SecurityScopedBookmark.h"

#include "platform/json/Json.h"

#include <QFile>

#include <sys/stat.h>

namespace borealith::platform::SecurityScopedBookmark {

namespace {

struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
};

std::optional<Identity> identityOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    // An inode number is unique only within its device, so the two identify a place only together.
    return Identity{quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace

QByteArray create(const QString& canonicalPath)
{
    const auto identity = identityOf(canonicalPath);
    if (!identity || canonicalPath.isEmpty()) return {};
    const json::Json bookmark = {{"kind", "borealith-bookmark"},
                                 {"path", canonicalPath},
                                 {"device", identity->device},
                                 {"inode", identity->inode}};
    return json::dumpBytes(bookmark);
}

std::optional<Resolved> resolve(const QByteArray& bookmark)
{
    try {
        const json::Json document = json::parse(bookmark);
        // The kind is checked first, so other valid JSON is turned away before its fields are
        // used.
        if (json::getRequired<std::string>(document, "kind") != "borealith-bookmark") return std::nullopt;
        Resolved resolved;
        resolved.path = json::getRequired<QString>(document, "path");
        const auto identity = identityOf(resolved.path);
        if (resolved.path.isEmpty() || !identity) return std::nullopt;
        resolved.isStale = identity->device != json::getRequired<quint64>(document, "device") ||
            identity->inode != json::getRequired<quint64>(document, "inode");
        return resolved;
    } catch (const json::Json::exception&) {
        // Parse errors and missing or mistyped fields all end here.
        return std::nullopt;
    }
}

} // namespace borealith::platform::SecurityScopedBookmark
