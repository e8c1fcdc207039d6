/*
 * Works out the words, logo and sizes of a caption and builds the two rows that show them. A
 * template first gets the content from overlayCaptionContent, then hands it to overlayCaptionRows
 * with the same options. The rows take their font sizes and spacing from overlayCaptionSizes,
 * which a template can also call to estimate the caption's height, so both work from the same
 * limited numbers. Sizes stay in design units until they are multiplied by `scale`.
 */
#include "templates/shoton/OverlayCaption.h"

#include "composition/ColorHex.h"
#include "framemodel/TemplateTokens.h"
#include "templates/shoton/OverlayLogoMark.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates::shoton {

using namespace view;
namespace logos = composition::PluginMakerLogo;

namespace {

double limited(double value, double low, double high)
{
    // NaN is caught first because its comparisons are all false, so std::clamp would hand it back
    // unchanged. As a font size NaN becomes 12, and 500 becomes 320.
    if (std::isnan(value)) return low;
    return std::clamp(value, low, high);
}

// Spaces and tabs only: a divider may deliberately hold a line break.
QString trimmedSpacesAndTabs(const QString& text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // For a text of blanks alone `begin` runs up to `end` and the result is empty, so
    // overlayCaptionRows leaves the divider out.
    qsizetype begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

std::optional<logos::OverlayLogo> captionLogo(const composition::FrameCompositionView& view,
                                              const framemodel::FrameTemplateOptions& options)
{
    if (!options.overlayShowsLogo.value_or(true)) return std::nullopt;
    // This comes before the brand is read, so hiding the camera maker hides a co-brand's logo as
    // well.
    if (!view.configuration.showsCameraMaker) return std::nullopt;
    const QString brand = options.overlayLogoBrand.value_or(QString()).trimmed();
    // A co-brand replaces the maker's logo outright: without a logo of its own there is none.
    if (!brand.isEmpty()) return logos::overlayLogo(brand, QString());
    const framemodel::ResolvedFrameMetadata metadata = view.resolvedMetadata();
    // With the model hidden an empty string goes in its place, so the logo is looked up by the
    // maker alone.
    return logos::overlayLogo(metadata.maker, view.configuration.showsCameraModel ? metadata.cameraModel : QString());
}

} // namespace

OverlayCaptionContent overlayCaptionContent(const composition::FrameCompositionView& view,
                                            const framemodel::FrameTemplateOptions& options,
                                            const QString& exposureSeparator)
{
    const auto tokens = view.metadataTokenValues();
    OverlayCaptionContent content;
    content.cameraLine = framemodel::expandTemplateTokens(options.template1, tokens, QStringLiteral(" "));
    content.exposureLine = framemodel::expandTemplateTokens(options.template2, tokens, exposureSeparator);
    content.overlayLogo = captionLogo(view, options);
    return content;
}

OverlayCaptionSizes overlayCaptionSizes(const framemodel::FrameTemplateOptions& options)
{
    // Values follow the field order title, detail, spacing. The gap may shrink to 0, while text
    // keeps at least 12 units.
    return {limited(options.fontSize, 12, 320), limited(options.detailSize, 12, 320), limited(options.margin, 0, 400)};
}

Node overlayCaptionRows(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& options,
                        const OverlayCaptionContent& content, const OverlayCaptionStyle& style, double scale)
{
    if (content.isEmpty()) return EmptyNode();
    const OverlayCaptionSizes sizes = overlayCaptionSizes(options);
    const QColor ink = composition::colorFromHex(options.textColor);
    const QString divider = trimmedSpacesAndTabs(options.divider);

    Node topRow;
    if (content.hasTopRow()) {
        std::vector<Node> items;
        if (!content.cameraLine.isEmpty())
            items.push_back(Text(content.cameraLine)
                                .font(view.templateFont(std::nullopt, sizes.title, options.fontWeight, scale))
                                .foregroundColor(ink));
        if (content.overlayLogo) {
            if (!content.cameraLine.isEmpty() && !divider.isEmpty())
                items.push_back(
                    Text(divider)
                        .font(view.templateFont(std::nullopt, sizes.title, options.secondaryTextFontWeight, scale))
                        .foregroundColor(ink));
            // The mark follows the limited title size: a title of 40, a style value of 0.875 and a
            // scale of 0.5 give 40 × 0.875 × 0.5 = 17.5 points.
            items.push_back(overlayLogoMark(*content.overlayLogo, style.logoHeight * sizes.title * scale, options));
        }
        topRow = HStack(std::move(items))
                     .alignment(VerticalAlignment::center)
                     .spacing(style.topRowSpacing * sizes.title * scale);
    }

    Node bottomRow;
    if (content.hasBottomRow())
        bottomRow = Text(content.exposureLine)
                        .font(view.templateFont(std::nullopt, sizes.detail, options.secondaryTextFontWeight, scale))
                        .foregroundColor(ink);

    // The line limit and the shrink factor are set once on the column, to hold for the texts of
    // both rows.
    return VStack({topRow, bottomRow})
        .alignment(HorizontalAlignment::center)
        .spacing(sizes.spacing * scale)
        .lineLimit(1)
        .minimumScaleFactor(0.2);
}

} // namespace borealith::templates::shoton
