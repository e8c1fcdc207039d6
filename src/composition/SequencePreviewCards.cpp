/*
 * Turns a photo and its cut geometry into one view per card. cards() makes a key from its present
 * inputs, takes the crops from the host's cache slot when the key matches, and otherwise cuts them
 * again and replaces the entry. Each crop then goes through the framed composition, with the
 * caption plate stacked on top. The number of cards comes from the sequence and the crops from the
 * geometry, so a card may find no crop.
 */
#include "composition/SequencePreviewCards.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace borealith::composition {

using namespace view;

std::map<int, QImage> buildCropCache(const QImage& image, const std::optional<framemodel::SequenceGeometry>& geometry)
{
    std::map<int, QImage> crops;
    if (image.isNull() || !geometry) return crops;
    for (int i = 0; i < geometry->pieceCount; ++i) {
        const auto rect = geometry->sourceRect(i);
        // QImage::copy fills any area outside the source with blank pixels instead of failing, so
        // a rectangle that reaches past the image is left out here. The other pieces keep their
        // own index: of three pieces with the second refused, the map holds 0 and 2.
        if (!rect || !image.rect().contains(*rect)) continue;
        QImage crop = image.copy(*rect);
        if (!crop.isNull()) crops.emplace(i, std::move(crop));
    }
    return crops;
}

SequencePreviewCacheKey SequencePreviewCards::cacheKey() const
{
    SequencePreviewCacheKey key;
    key.photoID = photo.id;
    key.sourceModifiedAt = photo.sourceModifiedAt;
    // Without an image both fields stay unset, so crops cached before the photo is decoded no
    // longer match once it arrives.
    if (!image.isNull()) {
        key.imageIdentity = image.cacheKey();
        key.imageDimensions = image.size();
    }
    key.geometry = geometry;
    key.frameMode = sequence.frameMode;
    key.fitMode = sequence.fitMode;
    return key;
}

framemodel::FrameConfiguration sequenceCardConfiguration(const framemodel::FrameConfiguration& frame,
                                                         const framemodel::SequenceConfiguration& sequence, int index)
{
    // Works on a copy, so the frame shared by all cards keeps its position and switches for the
    // next card.
    framemodel::FrameConfiguration configuration = frame;
    configuration.fitsPhoto = true;
    configuration.photoPosition.reset();
    // Switches are only ever turned off here: a card that carries metadata still hides whatever
    // the frame itself hides.
    if (!sequence.showsMetadata(index)) {
        configuration.showsCameraMaker = configuration.showsCameraModel = configuration.showsLensModel = false;
        configuration.showsExposure = configuration.showsDate = configuration.showsLocation = false;
    }
    return configuration;
}

framemodel::FrameConfiguration SequencePreviewCards::cardConfiguration(int card) const
{
    return sequenceCardConfiguration(frame, sequence, card);
}

std::vector<Node> SequencePreviewCards::cards() const
{
    const SequencePreviewCacheKey key = cacheKey();
    std::map<int, QImage> crops;
    // The slot may be missing, or present but still empty; both must be tested before the key is
    // read.
    if (cropCache && *cropCache && (*cropCache)->key == key) {
        crops = (*cropCache)->images;
    } else {
        crops = buildCropCache(image, geometry);
        // One entry is kept at a time, so a changed key drops the previous crops. QImage shares
        // its pixels between copies, which keeps storing the map and the source cheap.
        if (cropCache) *cropCache = SequencePreviewCropCache{key, image, crops};
    }

    std::vector<Node> views;
    for (int i = 0; i < sequence.cardCount(); ++i) {
        const auto crop = crops.find(i);
        // A card without a crop shows the whole image instead of disappearing, so the result has
        // one view for each card.
        FrameCompositionView composition{crop != crops.end() ? crop->second : image, photo, cardConfiguration(i)};
        composition.language = language;
        const SequenceCardOverlay overlay{sequence.caption(i), QString(), 900, frame.captionFont};
        const QString label =
            l10n::AppL10n::format(QStringLiteral("第 %lld 张"), language, qint64(i + 1));
        views.push_back(ZStack({composition.body(), overlay.body().padding(4)}).accessibilityLabel(label));
    }
    return views;
}

Node SequenceCardOverlay::body() const
{
    if (caption.isEmpty() && metadataText.isEmpty()) return VStack({Spacer(0)});
    // A width that is negative or not finite counts as 0, which leaves every size below at its
    // minimum.
    const double w = std::isfinite(cardWidth) ? std::max(cardWidth, 0.0) : 0;
    std::vector<Node> lines;
    if (!caption.isEmpty()) {
        // At a width of 900 the caption is 28.8 high; below 375 the minimum of 12 takes over.
        const double size = std::max(0.032 * w, 12.0);
        const Font font = captionFont
            ? Font{framemodel::font(*captionFont, size, framemodel::FontWeight::semibold).family(), size, 600, false}
            : Font::system(size, 600);
        lines.push_back(Text(caption).font(font));
    }
    if (!metadataText.isEmpty()) {
        QColor faded = Qt::white;
        faded.setAlphaF(0.82f);
        lines.push_back(Text(metadataText)
                            .font(Font{QStringLiteral("monospace"), std::max(0.019 * w, 10.0), 500, false})
                            .foregroundColor(faded));
    }
    QColor plateColour = Qt::black;
    plateColour.setAlphaF(0.72f);
    const double horizontal = std::max(0.026 * w, 10.0), vertical = std::max(0.021 * w, 8.0);
    // The order of these modifiers matters: the stretching frame and inner padding come before the
    // background, so the plate fills the width, while the last padding lies outside the fill and
    // keeps the plate off the card's edges.
    Node plate =
        VStack(std::move(lines))
            .spacing(std::max(0.008 * w, 4.0))
            .alignment(HorizontalAlignment::leading)
            .lineLimit(2)
            .minimumScaleFactor(0.45)
            .foregroundColor(Qt::white)
            .frame(FlexibleFrame{.maxWidth = std::numeric_limits<double>::infinity(), .alignment = Alignment::leading})
            .padding(EdgeInsets{vertical, horizontal, vertical, horizontal})
            .background(RoundedRectangle(std::max(0.018 * w, 8.0)).fill(plateColour))
            .padding(std::max(0.024 * w, 8.0));
    return VStack({Spacer(0), plate});
}

} // namespace borealith::composition
