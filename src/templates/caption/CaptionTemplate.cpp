#include "templates/caption/CaptionTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "composition/PositionableFrameImage.h"
#include "templates/caption/CaptionLocationPlacement.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;
using framemodel::PluginTextAlignment;

namespace {

Alignment rowAlignment(PluginTextAlignment alignment)
{
    switch (alignment) {
    case PluginTextAlignment::right: return Alignment::trailing;
    case PluginTextAlignment::left: return Alignment::leading;
    case PluginTextAlignment::center: break;
    }
    return Alignment::center;
}

struct CaptionRow {
    QString text;
    double centreY = 0;
};

const QString kTextProbe = QStringLiteral("caption.text");

// One caption row: a single line, tightened and shrunk to a quarter before it is cut, in a box
// narrowed by both side paddings and centred on the canvas, so only their sum counts.
Node captionRowBox(const composition::TemplateContext& c, const QString& text)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double width = std::max(c.W - (o.paddingLeft + o.paddingRight) * c.s, 1.0);
    return Text(text)
        .font(c.view.templateFont(c.view.configuration.captionFont, o.fontSize, o.fontWeight, c.s))
        .foregroundColor(colorFromHex(o.textColor))
        .lineLimit(1)
        .allowsTightening(true)
        .minimumScaleFactor(0.25)
        .opacity(o.textAlpha)
        .probe(kTextProbe)
        .frame(width, std::nullopt, rowAlignment(o.textAlignment));
}

// The location line's box: as wide as the canvas less 120 on each side, text against its left.
Node locationBox(const composition::TemplateContext& c, bool onGround)
{
    return captionSecondaryText(c, onGround)
        .probe(kTextProbe)
        .frame(std::max(c.W - 240 * c.s, 1.0), std::nullopt, Alignment::leading);
}

// Where the text of a placed box is drawn on the canvas.
TextExtent drawnExtent(const Node& placed, const composition::TemplateContext& c)
{
    const QRectF frame = view::layout(placed, QSizeF(c.W, c.H)).probe(kTextProbe).value_or(QRectF());
    return {frame.left(), frame.right(), frame.top(), frame.bottom()};
}

// The photo slot's insets: the paddings, or none while the captions lie over the photo.
EdgeInsets captionInsets(const composition::TemplateContext& c)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    if (o.paddingInside) return {};
    return EdgeInsets{o.paddingTop * c.s, o.paddingLeft * c.s, o.paddingBottom * c.s, o.paddingRight * c.s};
}

// Where the photo is drawn: inside the slot the insets leave, fitted or filling it and moved by
// the photo position. Without a decoded photo yet, the whole slot.
QRectF drawnPhotoRect(const composition::TemplateContext& c, const EdgeInsets& insets)
{
    const QRectF slot(insets.leading, insets.top, std::max(c.W - insets.leading - insets.trailing, 0.0),
                      std::max(c.H - insets.top - insets.bottom, 0.0));
    const composition::FrameCompositionView& v = c.view;
    if (v.image.isNull()) return slot;
    const auto layout = composition::photoSlotLayout(QSizeF(v.image.size()), slot.size(), v.configuration.fitsPhoto, 1);
    const auto position = v.configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    const QPointF centre(slot.center().x() + position.x * layout.maximumOffset.width(),
                         slot.center().y() + position.y * layout.maximumOffset.height());
    QRectF drawn(QPointF(), layout.drawnSize);
    drawn.moveCenter(centre);
    return drawn & slot;
}

// The rows of the line (one, on the band's middle) or of the stack (two, set apart about it by
// two thirds of the font size). Their places come from the options alone, never from the text.
std::vector<CaptionRow> captionRows(const composition::TemplateContext& c, bool twoLines)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double middle = c.H - o.paddingBottom * c.s / 2;
    if (!twoLines) return {{o.text, middle}};
    const double distance = o.fontSize * c.s / 1.5;
    return {{o.text1, middle - distance}, {o.text2, middle + distance}};
}

} // namespace

// The photo slot on the background colour, then the caption rows and the location line above it.
// The location line sits at 0.967 H unless its text would lie on a row's: then it moves just
// clear of the rows. Where it does not lie wholly on the photo (on the band under an inset
// photo, or on the ground around a photo fitted into a canvas of another shape) it takes the
// caption's colour, since white would vanish on a light ground.
Node captionTemplate(const composition::TemplateContext& c, bool twoLines)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const EdgeInsets insets = captionInsets(c);

    std::vector<Node> layers{ZStack(
        v.photoSlot(colorFromHex(o.backgroundColor), insets.top, insets.leading, insets.bottom, insets.trailing))};

    // The rows are measured only when a location line has to keep clear of them.
    const bool placesLocation = v.configuration.showsLocation && !v.locationText().isEmpty();
    std::vector<TextExtent> drawnRows;
    for (const CaptionRow& row : captionRows(c, twoLines)) {
        const Node placed = captionRowBox(c, row.text).position(c.W / 2, row.centreY);
        if (placesLocation && !row.text.isEmpty()) drawnRows.push_back(drawnExtent(placed, c));
        layers.push_back(placed);
    }

    double locationY = 0.967 * c.H;
    bool onGround = false;
    if (placesLocation) {
        locationY =
            clearLocationCentre(drawnExtent(locationBox(c, false).position(c.W / 2, locationY), c), drawnRows, c.H);
        const TextExtent text = drawnExtent(locationBox(c, false).position(c.W / 2, locationY), c);
        onGround = !drawnPhotoRect(c, insets).contains(QRectF(QPointF(text.left, text.top), QPointF(text.right, text.bottom)));
    }
    layers.push_back(locationBox(c, onGround).position(c.W / 2, locationY));
    return Group(std::move(layers));
}

} // namespace borealith::templates
