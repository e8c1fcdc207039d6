#pragma once

// A render plan: an immutable description of one rendered output of a framed photo, complete
// enough to identify it. Plans compare and hash field by field (floating-point fields by value:
// 0 equals -0, NaN equals nothing) and have a strict JSON form.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/FramePhotoPosition.h"
#include "framemodel/FrameTemplateOptionEnums.h"
#include "platform/json/Json.h"

#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace borealith::photo {
struct PhotoAsset;
}

namespace borealith::render {

enum class RenderPlanOutputKind { draft, settled, export_ };
enum class RenderPlanColorIntent { sRGB, displayP3, extendedLinearSRGB };

struct RenderPlanPixelSize {
    qint64 width = 1;
    qint64 height = 1;
    // Each side rounded to nearest (halves away from zero), at least 1; NaN gives 1.
    static RenderPlanPixelSize fromSize(QSizeF size);
    friend bool operator==(const RenderPlanPixelSize&, const RenderPlanPixelSize&) = default;
};

struct RenderPlanRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const RenderPlanRect&, const RenderPlanRect&) = default;
};

struct RenderPlanFont {
    QString family;
    QString style; // "normal" or "italic"
    double weight = 400;
    double pointSize = 12;
    QList<QString> fallbackFamilies;
    friend bool operator==(const RenderPlanFont&, const RenderPlanFont&) = default;
};

struct RenderPlanTextBlock {
    QString text{};
    RenderPlanRect rect{};
    QString colorHex{};
    RenderPlanFont font{};
    framemodel::PluginTextAlignment alignment = framemodel::PluginTextAlignment::center;
    double minimumScaleFactor = 1;
    friend bool operator==(const RenderPlanTextBlock&, const RenderPlanTextBlock&) = default;
};

struct RenderPlanOutput {
    RenderPlanOutputKind kind = RenderPlanOutputKind::draft;
    QString format; // "JPEG", "HEIC", "PNG", "TIFF"
    double quality = 0.92; // 0…1
    QString metadataPolicy; // "preserve", "removeLocation", "removeAll"
    friend bool operator==(const RenderPlanOutput&, const RenderPlanOutput&) = default;
};

struct RenderPlanMetadataFormat {
    QString localeIdentifier;
    QString dateFormat;
    QString exposureSeparator;
    QString metadataSeparator;
    QString missingValue;
    friend bool operator==(const RenderPlanMetadataFormat&, const RenderPlanMetadataFormat&) = default;
};

struct RenderPlan {
    qint64 schemaVersion = 1;
    qint64 rendererVersion = 1;
    QString photoIdentity;
    QString sourceRevision;
    QString presetID;
    QString templateID;
    QString optionsFingerprint;
    RenderPlanPixelSize canvasSize;
    RenderPlanRect imageRect;
    double scale = 1;
    QString localeIdentifier;
    RenderPlanFont font;
    QList<QString> fallbackFonts;
    std::optional<QString> logoID;
    RenderPlanMetadataFormat metadataFormat;
    RenderPlanColorIntent colorIntent = RenderPlanColorIntent::sRGB;
    RenderPlanOutput output;
    QString backgroundColorHex;
    QString textColorHex;
    double textAlpha = 1;
    QList<RenderPlanTextBlock> textBlocks;
    framemodel::FramePhotoPosition photoPosition;
    bool fitsPhoto = true;

    friend bool operator==(const RenderPlan&, const RenderPlan&) = default;

    // Builds the plan of one output (no side effects; reads the current locale when
    // `localeIdentifier` is empty). `canvasSize` none derives the canvas from the export's edge.
    static RenderPlan build(const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                            const framemodel::ExportConfiguration& exportSettings,
                            std::optional<RenderPlanPixelSize> canvasSize, double scale,
                            const QString& localeIdentifier, RenderPlanColorIntent colorIntent,
                            RenderPlanOutputKind outputKind, const std::optional<QString>& logoID);

    // The one-line metadata text of a plan (at most one line), parts joined by `separator`.
    static QList<QString> metadataLines(const framemodel::ResolvedFrameMetadata& metadata,
                                        const framemodel::FrameConfiguration& configuration,
                                        const QString& localeIdentifier, const QString& separator);
};

// The metadata parts the configuration's switches show, in order: camera, lens, exposure, the
// capture date as `formatDate` writes it, location. Empty parts and the placeholders for a
// missing exposure and an unrecorded location are left out.
QStringList shownMetadataParts(const framemodel::ResolvedFrameMetadata& metadata,
                               const framemodel::FrameConfiguration& configuration,
                               const std::function<QString(const QDateTime&)>& formatDate);

// A plan's options fingerprint: 64 lower-case hexadecimal digits over the configuration reduced
// to its own preset's options, and the export settings.
QString optionsFingerprint(const framemodel::FrameConfiguration& configuration,
                           const framemodel::ExportConfiguration& exportSettings);

size_t qHash(const RenderPlanPixelSize& value, size_t seed = 0);
size_t qHash(const RenderPlanRect& value, size_t seed = 0);
size_t qHash(const RenderPlanFont& value, size_t seed = 0);
size_t qHash(const RenderPlanTextBlock& value, size_t seed = 0);
size_t qHash(const RenderPlanOutput& value, size_t seed = 0);
size_t qHash(const RenderPlanMetadataFormat& value, size_t seed = 0);
size_t qHash(const RenderPlan& value, size_t seed = 0);

void to_json(platform::json::Json& j, const RenderPlanPixelSize& value);
void from_json(const platform::json::Json& j, RenderPlanPixelSize& value);
void to_json(platform::json::Json& j, const RenderPlanRect& value);
void from_json(const platform::json::Json& j, RenderPlanRect& value);
void to_json(platform::json::Json& j, const RenderPlanFont& value);
void from_json(const platform::json::Json& j, RenderPlanFont& value);
void to_json(platform::json::Json& j, const RenderPlanTextBlock& value);
void from_json(const platform::json::Json& j, RenderPlanTextBlock& value);
void to_json(platform::json::Json& j, const RenderPlanOutput& value);
void from_json(const platform::json::Json& j, RenderPlanOutput& value);
void to_json(platform::json::Json& j, const RenderPlanMetadataFormat& value);
void from_json(const platform::json::Json& j, RenderPlanMetadataFormat& value);
void to_json(platform::json::Json& j, const RenderPlan& value);
void from_json(const platform::json::Json& j, RenderPlan& value);

} // namespace borealith::render

template <>
struct borealith::platform::json::EnumTraits<borealith::render::RenderPlanOutputKind> {
    using E = borealith::render::RenderPlanOutputKind;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
        {E::draft, "draft"},
        {E::settled, "settled"},
        {E::export_, "export"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::render::RenderPlanColorIntent> {
    using E = borealith::render::RenderPlanColorIntent;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
        {E::sRGB, "sRGB"},
        {E::displayP3, "displayP3"},
        {E::extendedLinearSRGB, "extendedLinearSRGB"},
    }};
};

namespace borealith::render {
BOREALITH_JSON_ENUM(RenderPlanOutputKind)
BOREALITH_JSON_ENUM(RenderPlanColorIntent)
} // namespace borealith::render
