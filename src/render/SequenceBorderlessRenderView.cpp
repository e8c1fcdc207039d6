/*
 * Builds one card by laying out the photo at the size of the whole strip, shifting it so the
 * wanted card starts at the origin, and framing the result to one card. The caption and metadata
 * overlay is added unshifted, so it stays put on each card.
 */
#include "render/SequenceBorderlessRenderView.h"

#include "composition/PositionableFrameImage.h"
#include "composition/SequencePreviewCards.h"
#include "render/RenderPlan.h"

#include <QLocale>

#include <algorithm>

namespace borealith::render {

using namespace view;

QString sequenceCardMetadataText(const framemodel::ResolvedFrameMetadata& metadata,
                                 const framemodel::FrameConfiguration& frame)
{
    const QLocale locale;
    return shownMetadataParts(metadata, frame,
                              [&](const QDateTime& taken) {
                                  // The capture time is converted to the local zone first, so the
                                  // date shown can differ from the stored one near midnight.
                                  const QDateTime local = taken.toLocalTime();
                                  return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                                      locale.toString(local.time(), QLocale::ShortFormat);
                              })
        .join(QStringLiteral("  ·  "));
}

Node SequenceBorderlessRenderView::body() const
{
    const int last = std::max(geometry.pieceCount - 1, 0);
    // With three pieces an index of 5 becomes 2; with none, last is 0, which keeps the clamp's
    // bounds in order.
    const int k = std::clamp(index, 0, last);
    const QSizeF card = geometry.cardSize;
    const bool horizontal = geometry.direction == framemodel::SequenceDirection::horizontal;
    // For horizontal cards 1080 wide, index 2 gives x = 2160, and the strip moves left by that
    // much.
    const double x = horizontal ? k * card.width() : 0;
    const double y = horizontal ? 0 : k * card.height();

    composition::PositionableFrameImage master;
    master.image = image;
    master.fitsPhoto = sequence.fitMode == framemodel::SequenceFitMode::fullImage;
    master.position = sequence.cropPosition;
    master.scale = 1;

    const QString metadata =
        sequence.showsMetadata(index) ? sequenceCardMetadataText(frame.resolvedMetadata(photo), frame) : QString();
    const composition::SequenceCardOverlay overlay{sequence.caption(index), metadata, card.width(), frame.captionFont};

    return ZStack({master.body().frame(geometry.masterSize.width(), geometry.masterSize.height()).offset(-x, -y),
                   overlay.body().frame(card.width(), card.height())})
        .alignment(Alignment::topLeading)
        .frame(card.width(), card.height(), Alignment::topLeading)
        .clipped(false);
}

} // namespace borealith::render
