#pragma once

// The user's choices for cutting one photo into three or four cards, side by side or stacked:
// slices of one continuous picture, or separate cards each framed by the current template.
// Kept beside the frame configuration, and stored in recipes, drafts and the last sequence.

#include "framemodel/FramePhotoPosition.h"
#include "framemodel/RawValue.h"
#include "platform/json/Json.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class SequenceOutputMode { single, sequence };
enum class SequenceDirection { horizontal, vertical };
// The raw value is the card count, stored as a number.
enum class SequencePieceCount { three = 3, four = 4 };
enum class SequenceFitMode { fullImage, fill };
enum class SequenceCardRatio { portrait34, portrait45 };
enum class SequenceFrameMode { continuous, independent };
enum class SequenceMetadataPlacement { first, last, every, hidden };

// Width to height of one card: 0.75 or 0.8.
double cardRatioValue(SequenceCardRatio ratio);

struct SequenceConfiguration {
    SequenceOutputMode outputMode = SequenceOutputMode::single;
    SequenceDirection direction = SequenceDirection::horizontal;
    SequencePieceCount pieceCount = SequencePieceCount::three;
    SequenceFitMode fitMode = SequenceFitMode::fill;
    SequenceCardRatio cardRatio = SequenceCardRatio::portrait45;
    SequenceFrameMode frameMode = SequenceFrameMode::continuous;
    SequenceMetadataPlacement metadataPlacement = SequenceMetadataPlacement::last;
    // Where the fill crop sits: -1 left (top) edge, 0 centred, +1 right (bottom) edge.
    FramePhotoPosition cropPosition;
    // One per card by index; may be longer or shorter than the card count.
    QStringList captions{QString(), QString(), QString(), QString()};

    int cardCount() const { return int(pieceCount); }

    // The caption of a card, trimmed; empty for an index outside the stored captions.
    QString caption(int index) const;
    // Whether a card shows the photo's metadata. A single output always does.
    bool showsMetadata(int cardIndex) const;
    // Width to height of one card for a photo of the given ratio.
    double cardAspectRatio(double imageAspectRatio) const;

    // Every field, captions element by element (hidden ones too).
    friend bool operator==(const SequenceConfiguration&, const SequenceConfiguration&) = default;
};

void to_json(platform::json::Json& j, const SequenceConfiguration& value);
// Strict: all nine keys, known raw values, "pieceCount" 3 or 4; otherwise the whole value fails.
void from_json(const platform::json::Json& j, SequenceConfiguration& value);

} // namespace borealith::framemodel

namespace borealith::framemodel::detail {
template <class E, std::size_t N>
using SequenceRawTable = std::array<std::pair<E, std::string_view>, N>;
} // namespace borealith::framemodel::detail

#define BOREALITH_SEQUENCE_TRAITS(E, N, ...)                                                          \
    template <>                                                                                       \
    struct borealith::platform::json::EnumTraits<borealith::framemodel::E> {                          \
        using C = borealith::framemodel::E;                                                           \
        static constexpr borealith::framemodel::detail::SequenceRawTable<C, N> values{{__VA_ARGS__}}; \
    };

BOREALITH_SEQUENCE_TRAITS(SequenceOutputMode, 2, {C::single, "single"}, {C::sequence, "sequence"})
BOREALITH_SEQUENCE_TRAITS(SequenceDirection, 2, {C::horizontal, "horizontal"}, {C::vertical, "vertical"})
BOREALITH_SEQUENCE_TRAITS(SequenceFitMode, 2, {C::fullImage, "fullImage"}, {C::fill, "fill"})
BOREALITH_SEQUENCE_TRAITS(SequenceCardRatio, 2, {C::portrait34, "portrait34"}, {C::portrait45, "portrait45"})
BOREALITH_SEQUENCE_TRAITS(SequenceFrameMode, 2, {C::continuous, "continuous"}, {C::independent, "independent"})
BOREALITH_SEQUENCE_TRAITS(SequenceMetadataPlacement, 4, {C::first, "first"}, {C::last, "last"}, {C::every, "every"},
                          {C::hidden, "hidden"})
#undef BOREALITH_SEQUENCE_TRAITS

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(SequenceOutputMode)
BOREALITH_JSON_ENUM(SequenceDirection)
BOREALITH_JSON_ENUM(SequenceFitMode)
BOREALITH_JSON_ENUM(SequenceCardRatio)
BOREALITH_JSON_ENUM(SequenceFrameMode)
BOREALITH_JSON_ENUM(SequenceMetadataPlacement)

inline void to_json(platform::json::Json& j, SequencePieceCount value)
{
    j = int(value);
}
void from_json(const platform::json::Json& j, SequencePieceCount& value);
} // namespace borealith::framemodel
