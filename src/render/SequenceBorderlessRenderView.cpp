#include "render/SequenceBorderlessRenderView.h"

#include "composition/PositionableFrameImage.h"
#include "composition/SequencePreviewCards.h"

#include <QLocale>

#include <algorithm>

namespace borealith::render {

using namespace view;

QString sequenceCardMetadataText(const framemodel::ResolvedFrameMetadata& metadata,
                                 const framemodel::FrameConfiguration& frame)
{
    QStringList parts;
    const QString camera = metadata.cameraText();
    if ((frame.showsCameraMaker || frame.showsCameraModel) && !camera.isEmpty()) parts.append(camera);
    if (frame.showsLensModel && !metadata.lens.isEmpty()) parts.append(metadata.lens);
    const QString exposure = metadata.exposureText();
    if (frame.showsExposure && exposure != QStringLiteral("暂无曝光数据")) parts.append(exposure);
    if (frame.showsDate && metadata.captureDate) {
        const QDateTime taken = metadata.captureDate->toQDateTime().toLocalTime();
        const QLocale locale;
        parts.append(locale.toString(taken.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                     locale.toString(taken.time(), QLocale::ShortFormat));
    }
    if (frame.showsLocation && !metadata.location.isEmpty() && metadata.location != QStringLiteral("未记录地点"))
        parts.append(metadata.location);
    return parts.join(QStringLiteral("  ·  "));
}

Node SequenceBorderlessRenderView::body() const
{
    const int last = std::max(geometry.pieceCount - 1, 0);
    const int k = std::clamp(index, 0, last);
    const QSizeF card = geometry.cardSize;
    const bool horizontal = geometry.direction == framemodel::SequenceDirection::horizontal;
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
