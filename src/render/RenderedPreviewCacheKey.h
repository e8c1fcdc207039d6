#pragma once

// The part of a render plan that decides whether a rendered preview can be reused, with its
// canonical text and the file stem that names the cached thumbnail in memory and on disk.

#include "render/RenderPlan.h"

namespace borealith::render {

struct RenderedPreviewCacheKey {
    QString photoIdentity;
    QString sourceRevision;
    qint64 planSchemaVersion = 1;
    qint64 rendererVersion = 1;
    QString presetID;
    QString templateID;
    QString optionsFingerprint;
    RenderPlanPixelSize targetSize;
    QString scale; // "%.4f", C locale
    RenderPlanColorIntent colorIntent = RenderPlanColorIntent::sRGB;
    RenderPlanOutputKind outputKind = RenderPlanOutputKind::draft;
    QString outputFormat;

    static RenderedPreviewCacheKey fromPlan(const RenderPlan& plan);

    // The 13 components joined by U+001F, nothing escaped.
    QString canonicalText() const;
    // SHA-256 of the canonical text's UTF-8, 64 lower-case hexadecimal digits.
    QString fileStem() const;

    friend bool operator==(const RenderedPreviewCacheKey&, const RenderedPreviewCacheKey&) = default;
};

size_t qHash(const RenderedPreviewCacheKey& key, size_t seed = 0);

} // namespace borealith::render
