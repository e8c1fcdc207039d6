/*
 * Copies the parts of a render plan that decide reuse into a value key, then turns that key into
 * text, a file stem and a hash. fileStem digests canonicalText, so a change to the component list
 * or its order renames every cached thumbnail and old files are no longer found.
 */
#include "render/RenderedPreviewCacheKey.h"

#include <QCryptographicHash>
#include <QHash>

namespace borealith::render {

RenderedPreviewCacheKey RenderedPreviewCacheKey::fromPlan(const RenderPlan& plan)
{
    RenderedPreviewCacheKey key;
    key.photoIdentity = plan.photoIdentity;
    key.sourceRevision = plan.sourceRevision;
    key.planSchemaVersion = plan.schemaVersion;
    key.rendererVersion = plan.rendererVersion;
    key.presetID = plan.presetID;
    key.templateID = plan.templateID;
    key.optionsFingerprint = plan.optionsFingerprint;
    key.targetSize = plan.canvasSize;
    // Fixed as text with four decimals, so equality, hash and stem agree on the rounded value:
    // 0.50001 and 0.5 both become "0.5000".
    key.scale = QString::asprintf("%.4f", plan.scale); // asprintf ignores the user's locale
    key.colorIntent = plan.colorIntent;
    key.outputKind = plan.output.kind;
    key.outputFormat = plan.output.format;
    return key;
}

QString RenderedPreviewCacheKey::canonicalText() const
{
    const QStringList components = {
        photoIdentity,
        sourceRevision,
        QString::number(planSchemaVersion),
        QString::number(rendererVersion),
        presetID,
        templateID,
        optionsFingerprint,
        QString::number(targetSize.width),
        QString::number(targetSize.height),
        scale,
        QString::fromLatin1(platform::json::rawValue(colorIntent).data()),
        QString::fromLatin1(platform::json::rawValue(outputKind).data()),
        outputFormat,
    };
    // The order is part of the format, and empty components still keep their separator, so a
    // missing value can't shift its neighbours.
    return components.join(QChar(0x1F));
}

QString RenderedPreviewCacheKey::fileStem() const
{
    return QString::fromLatin1(QCryptographicHash::hash(canonicalText().toUtf8(), QCryptographicHash::Sha256).toHex());
}

size_t qHash(const RenderedPreviewCacheKey& key, size_t seed)
{
    // Fields compared by operator== are all mixed in here or below; a field added to the key
    // belongs in canonicalText too.
    seed = qHashMulti(seed, key.photoIdentity, key.sourceRevision, key.planSchemaVersion, key.rendererVersion,
                      key.presetID, key.templateID, key.optionsFingerprint, key.targetSize);
    return qHashMulti(seed, key.scale, int(key.colorIntent), int(key.outputKind), key.outputFormat);
}

} // namespace borealith::render
