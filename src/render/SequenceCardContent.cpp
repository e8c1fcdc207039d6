/*
 * Turns a sequence into view trees. sequenceCardContent picks between a card with its own crop and
 * template, and a card that is a window onto one shared picture. sequenceStripContent calls it for
 * each index and stacks the results, adding badges and cut guides on request.
 */
#include "render/SequenceCardContent.h"

#include "composition/FrameCompositionView.h"
#include "composition/SequenceCompositionView.h"
#include "composition/SequencePreviewCards.h"
#include "render/FrameRenderError.h"
#include "render/SequenceBorderlessRenderView.h"
#include "view/Shapes.h"
#include "view/Stacks.h"

namespace borealith::render {

namespace {

// An independent card: the card's own slice of the photo framed by the template, metadata only
// on the cards that carry it, the caption plate over it.
view::Node independentCard(const QImage& image, const photo::PhotoAsset& photo,
                           const framemodel::FrameConfiguration& configuration,
                           const framemodel::SequenceConfiguration& sequence,
                           const framemodel::SequenceGeometry& geometry, int index)
{
    const std::optional<QRect> slice = geometry.sourceRect(index);
    // A missing slice becomes a null image, so it ends in the same exception as a copy that yields
    // no pixels. The template below is therefore never laid out around an empty crop.
    const QImage crop = slice ? image.copy(*slice) : QImage();
    if (crop.isNull()) throw FrameRenderError(FrameRenderError::Case::renderFailed);
    const QSizeF card = geometry.cardSize;
    // The template gets the crop in place of the whole photo, while the asset still describes the
    // original picture.
    const composition::FrameCompositionView framed{
        crop, photo, composition::sequenceCardConfiguration(configuration, sequence, index)};
    // The metadata string stays empty because the framed template already draws that line; filling
    // it in would show it twice.
    const composition::SequenceCardOverlay overlay{sequence.caption(index), QString(), card.width(),
                                                   configuration.captionFont};
    // Later entries lie on top: black backing, framed crop, then caption.
    return view::ZStack({view::Color(Qt::black), framed.body(), overlay.body()})
        .frame(card.width(), card.height())
        .clipped(false);
}

// Takes the whole photo and lets the view find the card's area, so neighbouring cards share one
// layout of the picture and meet at their edges. The metadata line comes from that view's overlay,
// as no template is drawn here.
view::Node continuousCard(const QImage& image, const photo::PhotoAsset& photo,
                          const framemodel::FrameConfiguration& configuration,
                          const framemodel::SequenceConfiguration& sequence,
                          const framemodel::SequenceGeometry& geometry, int index)
{
    const SequenceBorderlessRenderView card{image, photo, configuration, sequence, geometry, index};
    return view::ZStack({view::Color(Qt::black), card.body()})
        .frame(geometry.cardSize.width(), geometry.cardSize.height());
}

} // namespace

view::Node sequenceCardContent(const QImage& image, const photo::PhotoAsset& photo,
                               const framemodel::FrameConfiguration& configuration,
                               const framemodel::SequenceConfiguration& sequence,
                               const framemodel::SequenceGeometry& geometry, int index)
{
    // Any mode other than independent takes the continuous path.
    return sequence.frameMode == framemodel::SequenceFrameMode::independent
        ? independentCard(image, photo, configuration, sequence, geometry, index)
        : continuousCard(image, photo, configuration, sequence, geometry, index);
}

view::Node sequenceStripContent(const QImage& image, const photo::PhotoAsset& photo,
                                const framemodel::FrameConfiguration& configuration,
                                const framemodel::SequenceConfiguration& sequence,
                                const framemodel::SequenceGeometry& geometry, bool marks)
{
    const int count = sequence.cardCount();
    std::vector<view::Node> cards;
    for (int index = 0; index < count; ++index) {
        // An exception from one card leaves the whole strip unbuilt.
        view::Node card = sequenceCardContent(image, photo, configuration, sequence, geometry, index);
        // The badge is attached before stacking, so it moves with its card.
        if (marks) card = card.overlay(composition::sequenceCardBadge(index), view::Alignment::topLeading);
        cards.push_back(std::move(card));
    }
    const bool horizontal = sequence.direction == framemodel::SequenceDirection::horizontal;
    // Spacing must stay 0 for the cards to fill the master exactly: three cards 1080 wide span
    // 3240.
    view::Node strip = horizontal ? view::Node(view::HStack(std::move(cards)).spacing(0))
                                  : view::Node(view::VStack(std::move(cards)).spacing(0));
    // Laid over the finished strip, so the guides can cross card edges and lie above the badges.
    if (marks) strip = strip.overlay(composition::sequenceCutGuides(sequence.direction, count));
    return strip.frame(geometry.masterSize.width(), geometry.masterSize.height());
}

} // namespace borealith::render
