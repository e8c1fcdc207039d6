/*
 * Previews a photo split over a row or column of cards. In independent mode each card is framed by
 * itself and the cards are joined into a strip; otherwise one photo spans the whole area and the
 * captions, metadata and number badges are laid over it, cell by cell. Both ways end with the same
 * dashed cut guides, and body picks between them once the available size is known.
 */
#include "composition/SequenceCompositionView.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "composition/PositionableFrameImage.h"

#include <QPainterPath>

namespace borealith::composition {

using framemodel::SequenceDirection;
using namespace view;

QString SequenceCompositionView::metadataText() const
{
    const auto metadata = frame.resolvedMetadata(photo);
    QStringList parts;
    // Empty parts and the placeholder for missing exposure data are dropped before joining, so no
    // separator is left dangling: without a lens, the camera and exposure texts stand next to each
    // other with a single dot between them.
    for (const QString& part : {metadata.cameraText(), metadata.lens, metadata.exposureText()})
        if (!part.isEmpty() && part != QStringLiteral("暂无曝光数据")) parts.append(part);
    return parts.join(QStringLiteral("  ·  "));
}

Node sequenceCutGuides(SequenceDirection direction, int cardCount)
{
    // A count below 1 is treated as 1, which draws no line and keeps the division below valid.
    const int n = std::max(cardCount, 1);
    QColor line = Qt::white;
    line.setAlphaF(0.86f);
    QColor shadow = Qt::black;
    shadow.setAlphaF(0.8f);
    StrokeStyle style;
    style.lineWidth = 1;
    style.dash = {5, 5};
    return Path([direction, n](QRectF rect) {
               QPainterPath path;
               // Lines fall between cards, not on the outer edges: 3 cards across a width of 900
               // are cut at 300 and 600.
               for (int k = 1; k < n; ++k) {
                   if (direction == SequenceDirection::vertical) {
                       const double y = rect.height() * k / n;
                       path.moveTo(0, y);
                       path.lineTo(rect.width(), y);
                   } else {
                       const double x = rect.width() * k / n;
                       path.moveTo(x, 0);
                       path.lineTo(x, rect.height());
                   }
               }
               return path;
           })
        .stroke(line, style)
        .shadow(shadow, 1)
        .allowsHitTesting(false);
}

Node sequenceCardBadge(int index)
{
    QColor disc = Qt::black;
    disc.setAlphaF(0.62f);
    return Text(QString::number(index + 1))
        .font(Font::system(11, 700))
        .monospacedDigit()
        .foregroundColor(Qt::white)
        .padding(6)
        .background(Circle().fill(disc))
        .padding(8);
}

Node SequenceCompositionView::framedCards() const
{
    std::optional<framemodel::SequenceGeometry> geometry;
    // The geometry needs the image's size, so without an image the cards receive none.
    if (!image.isNull()) geometry.emplace(QSizeF(image.size()), sequence, kCardLength);
    const SequencePreviewCards cards{image, photo, frame, sequence, geometry, cropCache, language};
    // Any spacing would shift the cards away from the cut guides, which divide the strip into
    // equal parts.
    Node strip = sequence.direction == SequenceDirection::horizontal ? Node(HStack(cards.cards()).spacing(0))
                                                                     : Node(VStack(cards.cards()).spacing(0));
    return strip.overlay(sequenceCutGuides(sequence.direction, sequence.cardCount()));
}

Node SequenceCompositionView::continuousImage(QSizeF size) const
{
    PositionableFrameImage photoLayer;
    // No interaction is set on this layer, so the photo shows the stored crop position but cannot
    // be dragged here.
    photoLayer.image = image;
    photoLayer.fitsPhoto = sequence.fitMode == framemodel::SequenceFitMode::fullImage;
    photoLayer.position = sequence.cropPosition;
    photoLayer.scale = 1;

    const int n = sequence.cardCount();
    const bool horizontal = sequence.direction == SequenceDirection::horizontal;
    const QString metadata = metadataText();
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<Node> cells;
    for (int i = 0; i < n; ++i) {
        // The overlay is told the width of its own card: 3 cards side by side in 900 get 300 each,
        // while stacked cards keep the full 900.
        const SequenceCardOverlay overlay{sequence.caption(i), sequence.showsMetadata(i) ? metadata : QString(),
                                          horizontal ? size.width() / n : size.width(), frame.captionFont};
        // The unlimited maximum lets a cell grow past its text, so that the cells can fill the
        // area and meet the cut guides.
        cells.push_back(overlay.body()
                            .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity})
                            .overlay(sequenceCardBadge(i), Alignment::topLeading));
    }
    Node plates = horizontal ? Node(HStack(std::move(cells)).spacing(0)) : Node(VStack(std::move(cells)).spacing(0));
    return ZStack({photoLayer.body(), plates.overlay(sequenceCutGuides(sequence.direction, n))})
        .frame(size.width(), size.height());
}

Node SequenceCompositionView::frameModeContent(QSizeF size) const
{
    return sequence.frameMode == framemodel::SequenceFrameMode::independent ? framedCards() : continuousImage(size);
}

Node SequenceCompositionView::body() const
{
    // The reader's callback may outlive this view, so it works on a copy.
    const SequenceCompositionView copy = *this;
    const QString direction = l10n::AppL10n::string(
        sequence.direction == SequenceDirection::horizontal ? L10N_KEY("左右滑动") : L10N_KEY("上下顺序"), language);
    // The cast matches the 64-bit %lld in the format text.
    const QString label = l10n::AppL10n::format(QStringLiteral("连续图组预览，%lld 张，%@"), language,
                                                qint64(sequence.cardCount()), direction);
    return GeometryReader([copy](const GeometryProxy& geometry) { return copy.frameModeContent(geometry.size); })
        .accessibilityLabel(label);
}

} // namespace borealith::composition
