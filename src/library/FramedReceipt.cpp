/*
 * Builds the text keys that identify an exported item and its revision, and converts receipts to
 * and from JSON. Keys are computed from the fields as they stand, so normalized() has to run first
 * for two spellings of one path to meet in one key; the receipt store does this both when reading
 * and when committing.
 */
#include "library/FramedReceipt.h"

#include <QStringList>

namespace borealith::library {

namespace json = platform::json;

QString base64URLEncoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString normalizedRelativePath(const QString& path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList kept;
    for (const QString& component : slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == QLatin1String(".")) continue;
        // Only a real component can be cancelled. "a/b/../c" gives "a/c", while "../x/../../y"
        // gives "../../y", because a ".." already kept must not be removed by the next one.
        if (component == QLatin1String("..") && !kept.isEmpty() && kept.last() != QLatin1String("..")) {
            kept.removeLast();
            continue;
        }
        kept << component;
    }
    // Empty components were skipped, so a leading slash is lost: "/a" and "a" give the same text.
    return kept.join(QLatin1Char('/'));
}

QString FramedAssetKey::stableKey() const
{
    if (platform == Platform::ios)
        return QStringLiteral("ios:") + base64URLEncoded(localIdentifier.value_or(QString()));
    // The URL-safe alphabet has no ":", so the separators stay unambiguous whatever the names
    // contain. Folder "a" and path "b" give "mac:YQ:Yg"; an absent field encodes as an empty part.
    return QStringLiteral("mac:") + base64URLEncoded(directoryIdentity.value_or(QString())) + QLatin1Char(':') +
        base64URLEncoded(relativePath.value_or(QString()));
}

QString FramedAssetKey::receiptKey() const
{
    return stableKey() + QLatin1Char(':') + base64URLEncoded(sourceRevision);
}

FramedAssetKey FramedAssetKey::normalized() const
{
    // Works on a copy. Clearing the fields that the key texts ignore also makes the defaulted ==
    // agree for keys that differ only there.
    FramedAssetKey key = *this;
    if (platform == Platform::ios) {
        key.directoryIdentity.reset();
        key.relativePath.reset();
    } else {
        key.localIdentifier.reset();
        if (key.relativePath) key.relativePath = normalizedRelativePath(*key.relativePath);
    }
    return key;
}

bool FramedReceipt::sortsBefore(const FramedReceipt& other) const
{
    const QString mine = key.receiptKey();
    const QString theirs = other.key.receiptKey();
    // Compares the encoded texts, so this is a stable order but not the alphabetical order of
    // paths. Equal keys and dates give false both ways, as std::sort requires.
    if (mine != theirs) return mine < theirs;
    return committedAt < other.committedAt;
}

FramedReceipt FramedReceipt::normalized() const
{
    FramedReceipt receipt = *this;
    receipt.key = key.normalized();
    return receipt;
}

void to_json(json::Json& j, const FramedAssetKey& value)
{
    j = json::Json{{"platform", value.platform}, {"sourceRevision", value.sourceRevision}};
    json::putOptional(j, "directoryIdentity", value.directoryIdentity);
    json::putOptional(j, "relativePath", value.relativePath);
    json::putOptional(j, "localIdentifier", value.localIdentifier);
}

void from_json(const json::Json& j, FramedAssetKey& value)
{
    value.platform = json::getRequired<FramedAssetKey::Platform>(j, "platform");
    value.directoryIdentity = json::getOptional<QString>(j, "directoryIdentity");
    value.relativePath = json::getOptional<QString>(j, "relativePath");
    value.localIdentifier = json::getOptional<QString>(j, "localIdentifier");
    value.sourceRevision = json::getRequired<QString>(j, "sourceRevision");
}

void to_json(json::Json& j, const FramedReceipt& value)
{
    j = json::Json{{"key", value.key}, {"committedAt", value.committedAt}};
    json::putOptional(j, "outputFingerprint", value.outputFingerprint);
}

void from_json(const json::Json& j, FramedReceipt& value)
{
    // The key is taken as stored, without normalising it here.
    value.key = json::getRequired<FramedAssetKey>(j, "key");
    value.committedAt = json::getRequired<platform::Date>(j, "committedAt");
    value.outputFingerprint = json::getOptional<QString>(j, "outputFingerprint");
}

} // namespace borealith::library
