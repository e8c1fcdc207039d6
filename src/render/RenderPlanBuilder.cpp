// Building render plans: the canvas, where the photo lies on it, the main font, the one-line
// metadata text and the identity fields of the rendered-preview cache key.

#include "render/RenderPlan.h"

#include "photo/PhotoAsset.h"
#include "platform/json/Json.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace borealith::render {

namespace {

using framemodel::PluginFontFamily;

// One list fills both the fallbacks inside the plan's font and the plan's own fallback list, so
// the two agree in a freshly built plan.
const QList<QString> kFallbackFamilies = {QStringLiteral("SF Pro Text"), QStringLiteral("Helvetica Neue"),
                                          QStringLiteral("Arial")};
// A canvas whose longer side is 1 already gives 1/4096, about 0.00024, so this floor takes effect
// only when a caller passes a canvas whose longer side is 0 or less.
constexpr double kMinimumUnit = 0.0001;
constexpr double kMinimumScale = 0.01;
constexpr double kMinimumCanvasAspect = 0.01;
constexpr double kCinemaBandRatio = 2.35;
constexpr double kMinimumPointSize = 12;
constexpr double kLineHeightFactor = 1.25;
constexpr double kMinimumBlockHeight = 14;
// Longest canvas edge for draft and settled output. Both caps apply only when build works out the
// canvas itself; a canvas size passed in is used as it is.
constexpr qint64 kDraftCap = 1600;
constexpr qint64 kSettledCap = 3200;

// The switch has no default branch, so a compiler that checks enum switches can point out a new
// family. A value outside the listed ones falls through to Barlow.
QString planFontFamily(PluginFontFamily family)
{
    switch (family) {
    case PluginFontFamily::barlow: return QStringLiteral("Barlow");
    case PluginFontFamily::figtree: return QStringLiteral("Figtree");
    case PluginFontFamily::poppins: return QStringLiteral("Poppins");
    case PluginFontFamily::spaceMono: return QStringLiteral("Space Mono");
    case PluginFontFamily::dinAlternate: return QStringLiteral("din-alternate-bold");
    case PluginFontFamily::digital7: return QStringLiteral("digital-7");
    case PluginFontFamily::poxel: return QStringLiteral("poxel");
    case PluginFontFamily::pretendard: return QStringLiteral("pretendard");
    }
    return QStringLiteral("Barlow");
}

QString formatName(framemodel::ExportFormat format)
{
    return QString::fromLatin1(platform::json::rawValue(format).data()).toUpper();
}

QString policyName(framemodel::MetadataExportPolicy policy)
{
    return QString::fromLatin1(platform::json::rawValue(policy).data());
}

double clamp01(double value)
{
    return value >= 0 ? std::min(value, 1.0) : 0;
} // NaN gives 0

// A side never drops below 1: 0.4 rounds to 0 and is raised, and NaN fails the comparison and
// gives 1 too. The cap lies just under the largest qint64, because converting a double beyond that
// range is undefined.
qint64 roundedSide(double value)
{
    const double rounded = std::round(value);
    return rounded >= 1 ? qint64(std::min(rounded, 9.2e18)) : 1;
}

double nonNegative(double value)
{
    return value > 0 ? value : 0;
}

// The date with the year, a two-digit month and a two-digit day, in the locale's own order.
QString numericDate(const QDateTime& date, const QLocale& locale)
{
    // Only the runs of y, M and d are widened, so separators and field order stay those of the
    // locale: "M/d/yy" becomes "MM/dd/yyyy" and 5 March 2024 reads "03/05/2024".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression year(QStringLiteral("y+"));
    static const QRegularExpression month(QStringLiteral("M+"));
    static const QRegularExpression day(QStringLiteral("d+"));
    format.replace(year, QStringLiteral("yyyy"));
    format.replace(month, QStringLiteral("MM"));
    format.replace(day, QStringLiteral("dd"));
    // The day is taken in the system's time zone, so a capture time shortly before midnight UTC
    // can show the following day.
    return locale.toString(date.toLocalTime().date(), format);
}

} // namespace

// Returns the enabled and present parts in a fixed order: camera, lens, exposure, date, location.
// The date's form is left to the callback, so callers can share this selection and still format
// dates differently.
QStringList shownMetadataParts(const framemodel::ResolvedFrameMetadata& metadata,
                               const framemodel::FrameConfiguration& configuration,
                               const std::function<QString(const QDateTime&)>& formatDate)
{
    QStringList parts;
    // Either flag is enough to ask for the camera text, which is taken whole; this function does
    // not separate maker from model.
    if (configuration.showsCameraMaker || configuration.showsCameraModel) {
        const QString camera = metadata.cameraText();
        if (!camera.isEmpty()) parts.append(camera);
    }
    if (configuration.showsLensModel && !metadata.lens.isEmpty()) parts.append(metadata.lens);
    if (configuration.showsExposure) {
        const QString exposure = metadata.exposureText();
        // A missing exposure is recognised by its placeholder text, not by an empty string. The
        // literal has to match that wording exactly, or the placeholder would be shown as if it
        // were data.
        if (exposure != QStringLiteral("暂无曝光数据")) parts.append(exposure);
    }
    if (configuration.showsDate && metadata.captureDate) parts.append(formatDate(metadata.captureDate->toQDateTime()));
    // A location can be missing in two ways, as empty text or as the placeholder, and both are
    // left out.
    if (configuration.showsLocation && !metadata.location.isEmpty() &&
        metadata.location != QStringLiteral("未记录地点"))
        parts.append(metadata.location);
    return parts;
}

// Gives one joined line or none. With no parts the list is empty rather than holding an empty
// string, so build creates no text block.
QList<QString> RenderPlan::metadataLines(const framemodel::ResolvedFrameMetadata& metadata,
                                         const framemodel::FrameConfiguration& configuration,
                                         const QString& localeIdentifier, const QString& separator)
{
    const QLocale locale = localeIdentifier.isEmpty() ? QLocale() : QLocale(localeIdentifier);
    const QStringList parts =
        shownMetadataParts(metadata, configuration, [&](const QDateTime& taken) { return numericDate(taken, locale); });
    if (parts.isEmpty()) return {};
    return {parts.join(separator)};
}

QString optionsFingerprint(const framemodel::FrameConfiguration& configuration,
                           const framemodel::ExportConfiguration& exportSettings)
{
    // Works on a copy reduced to the options of the current preset. Changing the stored options of
    // another preset therefore leaves the fingerprint alone, while a change to the current one or
    // to the export settings alters the hashed bytes.
    framemodel::FrameConfiguration reduced = configuration;
    reduced.optionsByPreset = {{configuration.preset, configuration.options(configuration.preset)}};
    QByteArray bytes;
    try {
        // Object keys are sorted at every level; the output is compact.
        bytes = platform::json::dumpBytes(platform::json::Json{{"frame", reduced}, {"export", exportSettings}});
    } catch (const std::exception&) {
        bytes.clear(); // e.g. a non-finite number: the digest of nothing
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Works from the outside in: canvas size first, then the unit derived from it, then padding, image
// rectangle, font and text position. Each step uses results of the earlier ones, so their order
// matters.
RenderPlan RenderPlan::build(const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                             const framemodel::ExportConfiguration& exportSettings,
                             std::optional<RenderPlanPixelSize> canvasSize, double scale,
                             const QString& localeIdentifier, RenderPlanColorIntent colorIntent,
                             RenderPlanOutputKind outputKind, const std::optional<QString>& logoID)
{
    using framemodel::ExportConfiguration;
    const framemodel::FrameTemplateOptions options = configuration.currentOptions();
    // Unknown or zero dimensions count as 1 pixel, which keeps the aspect division below from
    // dividing by zero.
    const qint64 pixelWidth = std::max<qint64>(1, photo.metadata.pixelWidth);
    const qint64 pixelHeight = std::max<qint64>(1, photo.metadata.pixelHeight);
    double aspect = configuration.canvasAspectRatio(double(pixelWidth) / double(pixelHeight),
                                                    framemodel::canvasPhotoFacts(configuration, photo));
    // The negated comparison also catches NaN, which a plain "less than" would let through to the
    // divisions below.
    if (!(aspect >= kMinimumCanvasAspect)) aspect = kMinimumCanvasAspect;

    RenderPlanPixelSize canvas;
    if (canvasSize) {
        canvas = *canvasSize;
    } else {
        qint64 edge = std::max(photo.metadata.pixelWidth, photo.metadata.pixelHeight);
        if (exportSettings.longEdge == ExportConfiguration::kPhotoSizeLongEdge)
            edge = std::max<qint64>(1, edge);
        else
            edge = exportSettings.resolvedLongEdge(edge);
        // With a photo-size export of a 6000 by 4000 photo and an aspect of 1.5, a draft gets edge
        // 1600 and a canvas of 1600 by 1067; settled output gets 3200 by 2133.
        if (outputKind == RenderPlanOutputKind::draft) edge = std::min(edge, kDraftCap);
        if (outputKind == RenderPlanOutputKind::settled) edge = std::min(edge, kSettledCap);
        // The edge is the longer side, so the aspect decides which side it becomes. At aspect 0.8
        // an edge of 1600 is the height and the width is 1280.
        canvas = aspect >= 1 ? RenderPlanPixelSize{edge, roundedSide(double(edge) / aspect)}
                             : RenderPlanPixelSize{roundedSide(aspect * double(edge)), edge};
    }
    const double canvasWidth = double(canvas.width);
    const double canvasHeight = double(canvas.height);
    // Padding and font size are expressed for a canvas with a longer side of 4096. On a 1600
    // canvas the unit is 0.390625, so a padding of 100 becomes about 39 pixels and the layout
    // keeps its proportions at each output size.
    const double unit = std::max(std::max(canvasWidth, canvasHeight) / 4096.0, kMinimumUnit);

    double left = 0, top = 0, right = 0, bottom = 0;
    // With padding inside, all four values stay 0: outside the cinema preset the image covers the
    // whole canvas, and the text is placed from the canvas's bottom edge.
    if (!options.paddingInside) {
        left = nonNegative(options.paddingLeft * unit);
        top = nonNegative(options.paddingTop * unit);
        right = nonNegative(options.paddingRight * unit);
        bottom = nonNegative(options.paddingBottom * unit);
    }
    RenderPlanRect image;
    if (configuration.preset == framemodel::FramePreset::cinema) {
        // The band spans the full width and is centred vertically, ignoring the padding. On a 1600
        // by 900 canvas it is about 681 high and starts at about 110.
        const double band = canvasWidth / kCinemaBandRatio;
        image = {0, (canvasHeight - band) * 0.5, canvasWidth, band};
    } else {
        // Padding larger than the canvas still leaves an image of 1 by 1 instead of a negative
        // size.
        image = {left, top, std::max(1.0, canvasWidth - left - right), std::max(1.0, canvasHeight - top - bottom)};
    }
    image.width = std::max(0.0, image.width);
    image.height = std::max(0.0, image.height);

    RenderPlanFont font;
    font.family = planFontFamily(options.fontFamily);
    font.style =
        options.fontStyle == framemodel::PluginFontStyle::italic ? QStringLiteral("italic") : QStringLiteral("normal");
    font.weight = std::clamp(options.fontWeight, 100.0, 900.0);
    // At unit 0.390625 a font size of 60 gives about 23.4, while 20 would give 7.8 and is raised
    // to 12.
    font.pointSize = std::max(kMinimumPointSize, options.fontSize * unit);
    font.fallbackFamilies = kFallbackFamilies;

    RenderPlan plan;
    plan.localeIdentifier = localeIdentifier.isEmpty() ? QLocale().name() : localeIdentifier;
    const QString metadataSeparator = QStringLiteral("  \u00B7  ");
    const QList<QString> lines =
        metadataLines(configuration.resolvedMetadata(photo), configuration, localeIdentifier, metadataSeparator);
    const double blockHeight = std::max(kMinimumBlockHeight, font.pointSize * kLineHeightFactor);
    const double blockWidth = std::max(1.0, image.width);
    // The text is stacked upwards from the bottom padding. With canvas height 1067, bottom padding
    // 39.06 and block height 29.3, the line starts at about 998.6. Outside the cinema preset its
    // lower edge normally meets that of the image rectangle, so it lies over the image's lowest
    // strip.
    const double firstTop =
        std::max(0.0, canvasHeight - bottom - blockHeight * double(std::max<qsizetype>(lines.size(), 1)));
    for (qsizetype i = 0; i < lines.size(); ++i)
        plan.textBlocks.append({lines[i],
                                {image.x, firstTop + double(i) * blockHeight, blockWidth, blockHeight},
                                options.textColor,
                                font,
                                options.textAlignment,
                                0.25});

    plan.photoIdentity = photo::favoriteKey(photo);
    // The modification time is kept to six decimals, so an edited source file changes the revision
    // even within the same second; a photo without one gets "0".
    plan.sourceRevision =
        photo.sourceModifiedAt ? QString::asprintf("%.6f", photo.sourceModifiedAt->unixSeconds()) : QStringLiteral("0");
    plan.presetID = QString::fromLatin1(platform::json::rawValue(configuration.preset).data());
    plan.templateID = plan.presetID;
    // The qualifier is needed: inside this member function the bare name finds the plan's field of
    // the same name, not the function.
    plan.optionsFingerprint = render::optionsFingerprint(configuration, exportSettings);
    plan.canvasSize = canvas;
    plan.imageRect = image;
    // NaN fails the comparison as well and ends up as the minimum scale.
    plan.scale = scale >= kMinimumScale ? scale : kMinimumScale;
    plan.font = font;
    plan.fallbackFonts = kFallbackFamilies;
    plan.logoID = logoID;
    // The metadata separator is the very string that joined the parts above, so the recorded
    // format and the text block agree on it.
    plan.metadataFormat = {plan.localeIdentifier, QStringLiteral("yyyy-MM-dd"), QStringLiteral(" \u00B7 "),
                           metadataSeparator, QStringLiteral("\u2014")};
    plan.colorIntent = colorIntent;
    plan.output = {outputKind, formatName(exportSettings.format), clamp01(exportSettings.quality),
                   policyName(exportSettings.metadataPolicy)};
    plan.backgroundColorHex = options.backgroundColor;
    plan.textColorHex = options.textColor;
    plan.textAlpha = clamp01(options.textAlpha);
    plan.photoPosition = configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    plan.fitsPhoto = configuration.fitsPhoto;
    return plan;
}

} // namespace borealith::render
