// The film record template: the photo in a window across the upper sheet and, near the bottom,
// a left-aligned record of title, detail and (when written) label lines.

#include "templates/filmedge/FilmEdgeTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "templates/filmedge/FilmRecordLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;

namespace {

// Every "{KEY}" replaced by its value, white space collapsed to single spaces.
QString expandedRecordLine(QString line, const QHash<QString, QString>& values)
{
    for (auto it = values.begin(); it != values.end(); ++it) line.replace(u'{' + it.key() + u'}', it.value());
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return line.split(whitespace, Qt::SkipEmptyParts).join(u' ').trimmed();
}

QString recordLine(const QString& typed, const QString& templateLine, const QString& fallback,
                   const QHash<QString, QString>& values)
{
    const QString text = typed.trimmed();
    if (!text.isEmpty()) return text;
    return expandedRecordLine(templateLine.trimmed().isEmpty() ? fallback : templateLine, values);
}

FlexibleFrame fullWidthLeading()
{
    FlexibleFrame bounds;
    bounds.maxWidth = infinity;
    bounds.alignment = Alignment::leading;
    return bounds;
}

Node recordRow(const composition::TemplateContext& c, const QString& text, double size, double weight)
{
    return Text(text)
        .font(c.view.templateFont(std::nullopt, size, weight, c.s))
        .foregroundColor(colorFromHex(c.options.textColor))
        .lineLimit(2)
        .minimumScaleFactor(0.28)
        .allowsTightening(true)
        .multilineTextAlignment(TextAlignment::leading)
        .frame(fullWidthLeading());
}

double nonNegative(double v)
{
    return std::isfinite(v) ? std::max(0.0, v) : 0.0;
}

} // namespace

Node filmRecordTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const QHash<QString, QString> values = v.metadataTokenValues();

    const QString title = o.text1.trimmed().isEmpty()
        ? recordLine(QString(), o.template1, QStringLiteral("{MAKER} {BODY}"), values).toUpper()
        : o.text1.trimmed();
    const QString detail = recordLine(o.text2, o.template2, QStringLiteral("{LENS}"), values);
    const QString label = o.label.trimmed();

    FilmRecordLayout layout;
    layout.canvasWidth = c.W;
    layout.canvasHeight = c.H;
    layout.scale = std::isfinite(c.s) ? std::max(c.s, 0.0001) : 0.0001;
    layout.photoAspectRatio = std::max(v.photoAspectRatio(), 0.01);
    if (!o.paddingInside) {
        layout.insetTop = nonNegative(o.paddingTop);
        layout.insetRight = nonNegative(o.paddingRight);
        layout.insetLeft = nonNegative(o.paddingLeft);
    }
    layout.titleFontSize = nonNegative(o.fontSize);
    layout.detailFontSize = nonNegative(o.detailSize);
    layout.rowSpacing = nonNegative(o.margin);
    // The line estimate divides by the guarded scale, never by zero.
    const double maxWidth = std::max(c.W / layout.scale - 176, 1.0);
    layout.titleLineCount = estimatedLineCount(title, o.fontSize, maxWidth);
    layout.detailLineCount = estimatedLineCount(detail, o.detailSize, maxWidth);
    layout.labelLineCount = label.isEmpty() ? 0 : estimatedLineCount(label, o.detailSize, maxWidth);

    const QRectF T = layout.textBlockRect();
    const QRectF P = layout.photoRect();

    std::vector<Node> rows{recordRow(c, title, o.fontSize, o.fontWeight),
                           recordRow(c, detail, o.detailSize, o.secondaryTextFontWeight)};
    if (!label.isEmpty()) rows.push_back(recordRow(c, label, o.detailSize, o.secondaryTextFontWeight));

    // A window pushed past a low or narrow canvas (it has no height or width then) keeps its insets
    // inside the canvas: larger insets would grow the photo layer past the canvas and shift the
    // whole stack, text block included.
    const double windowTop = std::min(P.top(), c.H);
    const double windowLeft = std::min(P.left(), c.W);
    const Node photoLayer = ZStack(v.photoSlot(colorFromHex(o.backgroundColor), windowTop, windowLeft,
                                               std::max(0.0, c.H - std::max(P.bottom(), windowTop)),
                                               std::max(0.0, c.W - std::max(P.right(), windowLeft))));
    const Node block = VStack(std::move(rows))
                           .alignment(HorizontalAlignment::leading)
                           .spacing(nonNegative(o.margin) * c.s)
                           .frame(std::max(T.width(), 1.0), std::max(T.height(), 1.0), Alignment::topLeading)
                           .opacity(o.textAlpha)
                           .position(T.center().x(), T.center().y());
    return ZStack({photoLayer, block}).frame(c.W, c.H);
}

} // namespace borealith::templates
