/*
 * Answers per-card questions about a sequence (its caption, whether it shows metadata, its shape)
 * and converts the configuration to and from JSON. Reading is all or nothing: a missing key or bad
 * value throws before the target is touched.
 */
#include "framemodel/SequenceConfiguration.h"

#include "platform/json/StrictJson.h"

#include <algorithm>
#include <cmath>

namespace borealith::framemodel {

double cardRatioValue(SequenceCardRatio ratio)
{
    return ratio == SequenceCardRatio::portrait34 ? 0.75 : 0.8;
}

QString SequenceConfiguration::caption(int index) const
{
    // Captions and card count are independent, so a valid card index may still have no caption.
    if (index < 0 || index >= captions.size()) return {};
    return captions[index].trimmed();
}

bool SequenceConfiguration::showsMetadata(int cardIndex) const
{
    if (outputMode != SequenceOutputMode::sequence) return true;
    switch (metadataPlacement) {
    case SequenceMetadataPlacement::first: return cardIndex == 0;
    // Card indexes start at 0: with four pieces the last card is 3.
    case SequenceMetadataPlacement::last: return cardIndex == cardCount() - 1;
    case SequenceMetadataPlacement::every: return true;
    case SequenceMetadataPlacement::hidden: return false;
    }
    return false;
}

double SequenceConfiguration::cardAspectRatio(double imageAspectRatio) const
{
    // The fill mode takes the chosen card shape whatever the photo's ratio; the rest applies to
    // showing the full image.
    if (fitMode == SequenceFitMode::fill) return cardRatioValue(cardRatio);
    // NaN counts as the floor too, so the result is always a usable ratio.
    const double a = imageAspectRatio > 0.01 ? imageAspectRatio : 0.01;
    // The cards together must have the photo's shape. A photo of ratio 1.5 in three cards gives
    // 0.5 per card side by side, or 4.5 per card when stacked.
    return direction == SequenceDirection::vertical ? a * cardCount() : a / cardCount();
}

void from_json(const platform::json::Json& j, SequencePieceCount& value)
{
    const qint64 count = platform::json::strict::toInteger(j);
    // Checked by hand because the enumeration is stored as a number, and a cast would accept other
    // integers.
    if (count != 3 && count != 4) throw platform::json::Json::other_error::create(501, "pieceCount must be 3 or 4", &j);
    value = SequencePieceCount(count);
}

void to_json(platform::json::Json& j, const SequenceConfiguration& value)
{
    // Starts as an explicit array so that an empty list is written as [] and not null, which the
    // reader would reject.
    platform::json::Json captions = platform::json::Json::array();
    for (const QString& caption : value.captions) captions.push_back(caption);
    j = platform::json::Json{
        {"outputMode", value.outputMode},
        {"direction", value.direction},
        {"pieceCount", value.pieceCount},
        {"fitMode", value.fitMode},
        {"cardRatio", value.cardRatio},
        {"frameMode", value.frameMode},
        {"metadataPlacement", value.metadataPlacement},
        {"cropPosition", value.cropPosition},
        {"captions", captions},
    };
}

void from_json(const platform::json::Json& j, SequenceConfiguration& value)
{
    platform::json::strict::requireObject(j);
    // Filled separately and moved into the target at the end, so an exception midway leaves the
    // caller's value unchanged.
    SequenceConfiguration result;
    result.outputMode = j.at("outputMode").get<SequenceOutputMode>();
    result.direction = j.at("direction").get<SequenceDirection>();
    result.pieceCount = j.at("pieceCount").get<SequencePieceCount>();
    result.fitMode = j.at("fitMode").get<SequenceFitMode>();
    result.cardRatio = j.at("cardRatio").get<SequenceCardRatio>();
    result.frameMode = j.at("frameMode").get<SequenceFrameMode>();
    result.metadataPlacement = j.at("metadataPlacement").get<SequenceMetadataPlacement>();
    result.cropPosition = j.at("cropPosition").get<FramePhotoPosition>();
    const auto& captions = j.at("captions");
    if (!captions.is_array())
        throw platform::json::Json::type_error::create(302, "captions must be an array", &captions);
    // A new configuration starts with four empty captions; without clearing, the stored ones would
    // be appended after them.
    result.captions.clear();
    for (const auto& caption : captions) result.captions << platform::json::strict::toText(caption);
    value = std::move(result);
}

} // namespace borealith::framemodel
