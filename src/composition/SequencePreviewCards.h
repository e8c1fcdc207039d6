#pragma once

// The independent cards of a sequence: each card is the framed composition of its own crop of
// the photo, with its caption plate over it. Crops are cut once per key (photo, modification
// date, the very decoded image and its size, geometry, frame and fit modes) and kept in a cache
// the host holds while the cards stay on screen.

#include "composition/FrameCompositionView.h"
#include "framemodel/SequenceConfiguration.h"
#include "framemodel/SequenceGeometry.h"
#include "framemodel/TextFontFamily.h"
#include "platform/json/Date.h"

#include <QUuid>

#include <map>
#include <memory>
#include <optional>

namespace borealith::composition {

struct SequencePreviewCacheKey {
    QUuid photoID;
    std::optional<platform::Date> sourceModifiedAt;
    // The decoded image: its QImage::cacheKey(). The cache entry holds the image itself, so this
    // key stays taken and cannot come back for another image while the entry lives.
    std::optional<qint64> imageIdentity;
    std::optional<QSize> imageDimensions;
    std::optional<framemodel::SequenceGeometry> geometry;
    framemodel::SequenceFrameMode frameMode = framemodel::SequenceFrameMode::continuous;
    framemodel::SequenceFitMode fitMode = framemodel::SequenceFitMode::fill;

    friend bool operator==(const SequencePreviewCacheKey&, const SequencePreviewCacheKey&) = default;
};

struct SequencePreviewCropCache {
    SequencePreviewCacheKey key;
    QImage source; // held for the key's image identity
    std::map<int, QImage> images;
};

// The crops of every card; an index whose rectangle cannot be cut is absent. Empty without an
// image or a geometry. Crops share no pixels with the source (a copy of a rectangle, unscaled).
std::map<int, QImage> buildCropCache(const QImage& image, const std::optional<framemodel::SequenceGeometry>& geometry);

// The frame configuration of card `index`: the photo fits the card unmoved, and a card that
// carries no metadata shows none.
framemodel::FrameConfiguration sequenceCardConfiguration(const framemodel::FrameConfiguration& frame,
                                                         const framemodel::SequenceConfiguration& sequence, int index);

// The caption plate of a card or cell: caption and metadata line at the bottom, every size derived
// from `cardWidth`.
struct SequenceCardOverlay {
    QString caption;
    QString metadataText;
    double cardWidth = 900;
    std::optional<framemodel::TextFontFamily> captionFont;

    view::Node body() const;
};

struct SequencePreviewCards {
    QImage image;
    photo::PhotoAsset photo;
    framemodel::FrameConfiguration frame;
    framemodel::SequenceConfiguration sequence;
    std::optional<framemodel::SequenceGeometry> geometry;
    // View state of the host; absent: crops are cut at every evaluation.
    std::shared_ptr<std::optional<SequencePreviewCropCache>> cropCache;
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese; // of the cards' labels

    SequencePreviewCacheKey cacheKey() const;
    framemodel::FrameConfiguration cardConfiguration(int card) const;
    // One card view per index, in order; the caller puts them in a row or a column.
    std::vector<view::Node> cards() const;
};

} // namespace borealith::composition
