/*
 * Builds a frame with the photo above a bottom strip of texts. infoStripTemplate gathers scale,
 * colours and expanded texts into one InfoStripValues, passes that to infoStripBar, and stacks the
 * bar over the photo slot layers. The same strip height feeds the photo slot's bottom inset and
 * the bar's position, so the two must stay in step.
 */
#include "templates/infobar/InfoStrip.h"

#include "composition/ColorHex.h"
#include "framemodel/TemplateTokens.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates::infobar {

using namespace view;

namespace {

// Without this a NaN or infinite padding would spread into the strip height and the positions
// built on it.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

const QString defaultCameraTemplate = QStringLiteral("{MAKER} {BODY}");

} // namespace

// At scale 1, 2000 × 3000 is compact and 3000 × 4000 is not; at scale 2 the latter measures 1500
// units across and is compact. A square never is.
bool isCompactInfoStrip(double scale, double width, double height)
{
    // The floor keeps a zero or negative scale out of the divisions.
    const double s = std::max(scale, 0.0001);
    return width / s < height / s && width / s < 2800;
}

Node infoStripTemplate(const composition::TemplateContext& context)
{
    const auto& view = context.view;
    const auto& configuration = view.configuration;
    const double s = context.s;
    const framemodel::FrameTemplateOptions& o = context.options;

    InfoStripValues values;
    values.compact = isCompactInfoStrip(s, context.W, context.H);
    values.scale = s;
    values.options = o;
    values.showsMakerMark = configuration.showsCameraMaker && configuration.showsMakerLogo.value_or(true);

    // The padding adds to the base height: compact with paddingBottom 40 at s = 0.5 gives (520 +
    // 40) × 0.5 = 280.
    const double stripHeight = ((values.compact ? 520.0 : 300.0) + finiteOr(o.paddingBottom, 0)) * s;
    values.primaryColour = o.darkMode ? QStringLiteral("#ffffff") : QStringLiteral("#000000");
    values.secondaryColour = o.darkMode ? QStringLiteral("#888888") : QStringLiteral("#333333");
    const QColor background =
        composition::colorFromHex(o.darkMode ? QStringLiteral("#000000") : QStringLiteral("#ffffff"));

    // User texts (templates, signature, artist) are only ever concatenated, never formatted.
    const QString space = QStringLiteral(" ");
    const auto tokens = view.metadataTokenValues();
    values.exposureLine = framemodel::expandTemplateTokens(o.template1, tokens, space);
    const QString signature = configuration.signatureText(o.artist);
    values.captionEntries[0] = {framemodel::expandTemplateTokens(o.template3, tokens, space), std::nullopt};
    values.captionEntries[1] = {signature.isEmpty() ? QString() : QStringLiteral("\u00a9 ") + signature,
                                configuration.signatureFont};
    // Edited on a copy, so that the other lines keep their maker token.
    auto cameraTokens = tokens;
    // The logo already names the maker when the line is the built-in one.
    if (values.showsMakerMark && o.template2 == defaultCameraTemplate)
        cameraTokens.insert(QStringLiteral("MAKER"), QString());
    values.cameraLine = framemodel::expandTemplateTokens(o.template2, cameraTokens, space);
    values.lensLine = framemodel::expandTemplateTokens(o.template4, tokens, space);

    std::vector<Node> layers = view.photoSlot(background, finiteOr(o.paddingTop, 0) * s, finiteOr(o.paddingLeft, 0) * s,
                                              stripHeight, finiteOr(o.paddingRight, 0) * s);
    layers.push_back(infoStripBar(view, values)
                         .padding(EdgeInsets{0, 70 * s, 0, 70 * s})
                         .frame(context.W, std::nullopt)
                         .position(context.W / 2, context.H - stripHeight / 2));
    return ZStack(std::move(layers)).frame(context.W, context.H);
}

} // namespace borealith::templates::infobar
