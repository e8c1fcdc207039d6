#pragma once

// The three night styles share one frame: the photo on a coloured ground inside four insets,
// and the bands above and below it filled in the style's own way. The night sky sets a heading,
// a two-row details block and five tick marks; the lunar silver a heading with a crescent and a
// details block; the nocturne one caption line under a hairline.
//
// Every row builder returns the children of a stack; the frame builder supplies the stack, its
// spacing, its width and its place.

#include "composition/TemplateBuilders.h"

#include <optional>
#include <vector>

namespace borealith::templates::night {

enum class NightTemplateStyle { nightSky, lunarSilver, nocturne };

// A piece of a caption line with its own font override (none: the template's typeface).
struct CaptionSegment {
    QString text;
    std::optional<framemodel::TextFontFamily> family;
};

inline const QString kNightSkyAccent = QStringLiteral("#8294A8");
inline const QString kLunarSilverAccent = QStringLiteral("#66717F");
// Between the items of the exposure line and of the night sky's place text.
inline const QString kWideDot = QStringLiteral("  \u00b7  ");

// Values computed once per frame.
struct NightFrameGeometry {
    double contentWidth = 1; // between the side insets, at least 1 point
    double topBandCentre = 0;
    double bottomBandCentre = 0;
};
NightFrameGeometry nightFrameGeometry(const framemodel::FrameTemplateOptions& options, double s, double W, double H);

// The whole template in one of the three styles.
view::Node nightTemplate(const composition::TemplateContext& context, NightTemplateStyle style);

// ---- Night sky ---------------------------------------------------------------------------------
// Left label, flexible spacer, right label.
std::vector<view::Node> nightSkyHeading(const composition::TemplateContext& context, const QString& accent);
// Place and date row, accent rule, exposure and camera row.
std::vector<view::Node> nightSkyDetails(const composition::TemplateContext& context,
                                        const std::vector<CaptionSegment>& segments, const QString& accent);
std::vector<view::Node> nightSkyPlaceDateRow(const composition::TemplateContext& context,
                                             const std::vector<CaptionSegment>& segments, const QString& accent);
std::vector<view::Node> nightSkyExposureCameraRow(const composition::TemplateContext& context, const QString& accent);
// Tick mark `index` (0 to 4), positioned just below the photo; the outer two are taller.
view::Node nightSkyMark(const composition::TemplateContext& context, int index, const QString& accent,
                        double contentWidth);

// One latitude or longitude as whole degrees and minutes with its hemisphere letter
// ("33°52′S"); both parts are truncated, never rounded. A value that is not finite or too
// large for a 64-bit integer gives the empty text.
QString degreesMinutesText(double degrees, const QString& positive, const QString& negative);
// The photo's own coordinate as "lat · lon", or empty when the location is switched off, the
// photo has none or it is out of range.
QString coordinateText(const composition::FrameCompositionView& view);

// ---- Lunar silver -----------------------------------------------------------------------------
// Crescent, top label, flexible spacer, label.
std::vector<view::Node> lunarSilverHeading(const composition::TemplateContext& context, const QString& accent);
view::Node lunarSilverCrescent(const composition::TemplateContext& context);
// Accent rule, then the detail row.
std::vector<view::Node> lunarSilverDetails(const composition::TemplateContext& context, const QString& accent);
// Location and date column, exposure line.
std::vector<view::Node> lunarSilverDetailRow(const composition::TemplateContext& context, const QString& accent);
std::vector<view::Node> lunarSilverLocationDateColumn(const composition::TemplateContext& context,
                                                      const QString& accent);

// ---- Nocturne ----------------------------------------------------------------------------------
// Hairline, then the non-empty segments on one line separated by wide gaps, framed to `width`.
std::vector<view::Node> nocturneCaption(const composition::TemplateContext& context,
                                        const std::vector<CaptionSegment>& segments, double width);

} // namespace borealith::templates::night
