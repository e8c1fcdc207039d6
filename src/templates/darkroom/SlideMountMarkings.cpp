/*
 * Prints the mount's markings as two bands, each one border high, at the top and bottom of a box
 * the size of the card. Text, tracking, gaps and arrow are sized from the border, so they keep
 * their proportion to the mount on any canvas. The result carries no position of its own.
 */
#include "templates/darkroom/SlideMountMarkings.h"

#include "composition/ColorHex.h"
#include "framemodel/filmedge/FilmEdgeFrameNumber.h"
#include "templates/darkroom/SlideMountArrow.h"

#include <algorithm>

namespace borealith::templates::darkroom {

using namespace view;

QString slideMountFrameNumberText(std::optional<qint64> option, const QString& fileName)
{
    // Pads to at least two digits: 7 prints as "07", while 123 stays "123".
    return QString::asprintf("%02d", framemodel::printedFrameNumber(option, fileName));
}

namespace {

// Shared by all the words of one mount; the arrow takes its colour and alpha from here too, so the
// print looks like one ink.
struct MarkingStyle {
    Font font;
    QColor colour;
    double tracking = 0;
    double alpha = 1;
};

// One printed word at its natural size: never wrapped, shrunk or shortened.
Node printed(const QString& text, const MarkingStyle& style, const QString& identifier)
{
    return Text(text)
        .font(style.font)
        .foregroundColor(style.colour)
        .tracking(style.tracking)
        .lineLimit(1)
        .fixedSize()
        .opacity(style.alpha)
        .accessibilityIdentifier(identifier);
}

} // namespace

Node slideMountMarkings(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& options,
                        const SlideMountGeometry& geometry, double scale)
{
    const double W = geometry.card.width(), H = geometry.card.height(), b = geometry.border;
    const double T = 0.95 * b;
    // Keeps the division below finite when the scale is zero or negative.
    const double s = std::max(scale, 0.0001);
    MarkingStyle style;
    // The font takes a reference size together with the scale, so `T` is divided by `s` first. A
    // border of 20 gives T = 19; at s = 0.5 the size passed is 38.
    style.font = view.templateFont(std::nullopt, T / s, options.fontWeight, s);
    style.colour = composition::colorFromHex(options.textColor);
    style.tracking = 0.03 * T;
    style.alpha = options.textAlpha;

    // The second word is drawn past the place the row gives it, so its end runs off the card.
    const Node topRow =
        HStack({printed(options.label, style, QStringLiteral("slide-mount-label")), Spacer(b),
                printed(options.text2, style, QStringLiteral("slide-mount-second-text")).offset(0.9 * b, 0)})
            .spacing(0)
            .padding(Edges::leading, 0.15 * b);
    // The number lies in a layer of its own, so the lengths of the two words beside it do not
    // shift it.
    const QString number = slideMountFrameNumberText(options.slideFrameNumber, view.photo.filename);
    const Node topBand =
        ZStack({topRow, printed(number, style, QStringLiteral("slide-mount-frame-number"))}).frame(W, b).clipped(false);

    const Node arrow = SlideMountArrow::shape()
                           .fill(style.colour)
                           .opacity(style.alpha)
                           .frame(1.7 * b, 0.55 * b)
                           .accessibilityIdentifier(QStringLiteral("slide-mount-arrow"));
    // The spacer pushes label and arrow apart, and the padding holds them a tenth of the card's
    // width from its sides: 71.2 on a card 712 wide.
    const Node bottomBand =
        HStack({printed(options.label, style, QStringLiteral("slide-mount-bottom-label")), Spacer(b), arrow})
            .spacing(0)
            .padding(Edges::horizontal, 0.1 * W)
            .frame(W, b)
            .clipped(false);

    // The flexible spacer holds the bands against the card's top and bottom edges, leaving the
    // window's height between them.
    return VStack({topBand, Spacer(0), bottomBand}).spacing(0).frame(W, H, Alignment::topLeading);
}

} // namespace borealith::templates::darkroom
