/*
 * Builds the text nodes of the shot line's two caption forms, leaving the enclosing stack, margins
 * and place to the caller. The stacked form first lists its rows as data and then turns each into
 * a node in one loop, so all rows get the same treatment. The inline form returns items for a
 * horizontal stack, with a spacer that parts camera and exposure.
 */
#include "templates/shoton/ShotOnTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <limits>

namespace borealith::templates::shoton {

using namespace view;

namespace {

const QString kTwoSpaces = QStringLiteral("  ");

// What differs between the stacked rows. The initialisers below rely on this field order.
struct StackedRow {
    QString text;
    std::optional<framemodel::TextFontFamily> family;
    double size;
    double weight;
    double minimumScale;
    bool tightening;
    std::optional<double> opacity; // none: opaque
};

} // namespace

std::vector<Node> shotLineStackedText(const composition::FrameCompositionView& view,
                                      const framemodel::FrameTemplateOptions& options, const QString& heading,
                                      double scale)
{
    const framemodel::FrameConfiguration& config = view.configuration;
    const QString location = config.showsLocation ? view.locationText() : QString();

    std::vector<StackedRow> rows;
    // Sizes are in design units: this row starts at 64 and may shrink to 64 × 0.28 = 17.92 before
    // it no longer fits.
    rows.push_back({heading, std::nullopt, 64, 500, 0.28, true, std::nullopt});
    if (config.showsExposure)
        rows.push_back({view.exposureText(kTwoSpaces), std::nullopt, 54, 100, 0.28, true, std::nullopt});
    // The location row is added even when empty, then at opacity 0, so the number of rows depends
    // only on `showsExposure`.
    rows.push_back({location, config.captionFont, 36, 400, 0.4, false, location.isEmpty() ? 0.0 : options.textAlpha});

    const QColor ink = composition::colorFromHex(options.textColor);
    std::vector<Node> nodes;
    for (const StackedRow& row : rows) {
        Node text = Text(row.text)
                        .font(view.templateFont(row.family, row.size, row.weight, scale))
                        .foregroundColor(ink)
                        .lineLimit(1)
                        .minimumScaleFactor(row.minimumScale);
        if (row.tightening) text = text.allowsTightening(true);
        if (row.opacity) text = text.opacity(*row.opacity);
        // An unbounded width with leading alignment lets each row fill the column and start at its
        // left edge, although the caller centres the column's items.
        FlexibleFrame frame;
        frame.maxWidth = std::numeric_limits<double>::infinity();
        frame.alignment = Alignment::leading;
        nodes.push_back(text.frame(frame));
    }
    return nodes;
}

std::vector<Node> shotLineInlineText(const composition::FrameCompositionView& view,
                                     const framemodel::FrameTemplateOptions& options, const QString& label,
                                     double scale)
{
    const QColor ink = composition::colorFromHex(options.textColor);
    const auto text = [&](const QString& content, double weight) {
        return Text(content).font(view.templateFont(std::nullopt, 70, weight, scale)).foregroundColor(ink);
    };
    std::vector<Node> items;
    // The gap after the label is part of its text, since the caller's stack has a spacing of 0.
    if (!label.isEmpty()) items.push_back(text(label + kTwoSpaces, 100));
    items.push_back(text(view.cameraAndLensText(), 500));
    // Added even without an exposure, so the camera text still stays at the left.
    items.push_back(Spacer());
    if (view.configuration.showsExposure) items.push_back(text(view.exposureText(kTwoSpaces), 100));
    return items;
}

} // namespace borealith::templates::shoton
