#pragma once

// A photo cut into a sequence of cards: either the whole photo behind the cards' caption plates
// and numbered cut lines (continuous), or one framed composition per card (independent).

#include "composition/SequencePreviewCards.h"

namespace borealith::composition {

struct SequenceCompositionView {
    QImage image;
    photo::PhotoAsset photo;
    framemodel::FrameConfiguration frame;
    framemodel::SequenceConfiguration sequence;
    // Kept by the host while the view is on screen; absent: crops are cut at every evaluation.
    std::shared_ptr<std::optional<SequencePreviewCropCache>> cropCache{};
    // The language of what the view tells assistive technologies: its owner's.
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;

    static constexpr int kCardLength = 1200;

    view::Node body() const;
    view::Node frameModeContent(QSizeF size) const;
    view::Node framedCards() const;
    view::Node continuousImage(QSizeF size) const;
    // Camera, lens and exposure joined by "  ·  ", empty parts and the no-exposure placeholder left out.
    QString metadataText() const;
};

// The dashed cut lines between n cards over a w × h layer.
view::Node sequenceCutGuides(framemodel::SequenceDirection direction, int cardCount);
// The card number in a dark circle, for the top-leading corner of a cell.
view::Node sequenceCardBadge(int index);

} // namespace borealith::composition
