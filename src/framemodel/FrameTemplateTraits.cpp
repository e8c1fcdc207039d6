#include "framemodel/FrameTemplateTraits.h"

namespace borealith::framemodel {

namespace {

using M = FrameMetadataField;
using W = FrameWidthControl;
using P = FramePreset;

const QSet<M> kAll{M::maker, M::model, M::lens, M::exposure, M::date, M::location};

} // namespace

FrameTemplateTraits templateTraits(FramePreset preset)
{
    switch (preset) {
    case P::original: return {false, W::none, true, {M::location}};
    case P::border: return {true, W::uniformBorder, true, {M::location}};
    case P::sequence: return {true, W::uniformBorder, false, {M::location}};
    case P::galleryLabel:
        return {false, W::scaledBorder, true, {M::maker, M::model, M::exposure, M::date, M::location}};
    case P::info: return {false, W::none, true, kAll};
    case P::single: return {true, W::scaledBorder, true, kAll};
    case P::double_: return {true, W::scaledBorder, true, kAll};
    case P::shotLine: return {true, W::none, true, {M::maker, M::model, M::lens, M::exposure, M::location}};
    case P::shotStack: return {true, W::scaledBorder, true, {M::maker, M::model, M::exposure, M::location}};
    case P::film: return {false, W::none, true, kAll};
    case P::filmGlow: return {false, W::none, true, kAll};
    case P::filmBorder: return {true, W::bottomBar, true, kAll};
    case P::dataBar: return {true, W::scaledBorder, true, {M::exposure, M::location}};
    case P::metadataBar: return {true, W::scaledBorder, true, kAll};
    case P::captionLine: return {true, W::scaledBorder, true, {M::location}};
    case P::captionStack: return {true, W::scaledBorder, true, {M::location}};
    case P::poster: return {false, W::none, true, {M::date, M::location}};
    case P::editorialNote: return {false, W::none, true, {M::exposure, M::location}};
    case P::cinema: return {false, W::none, false, {M::location}};
    case P::filmRecord: return {true, W::scaledBorder, true, {M::maker, M::model, M::lens}};
    case P::nightSky: return {false, W::none, true, kAll};
    case P::lunarSilver: return {false, W::none, true, {M::exposure, M::date, M::location}};
    case P::nocturne: return {false, W::none, true, {M::exposure, M::date, M::location}};
    case P::darkroomTimestamp: return {false, W::none, true, {}};
    case P::filmEdge: return {false, W::none, true, {M::exposure, M::date}};
    case P::overlayMark: return {false, W::none, true, {M::maker, M::model, M::lens, M::exposure, M::date}};
    case P::exhibitCaption: return {true, W::none, true, {M::maker, M::model}};
    case P::slideMount: return {true, W::none, true, {}};
    case P::blurBackdrop: return {true, W::none, true, {M::maker, M::model, M::exposure, M::date}};
    }
    return {};
}

} // namespace borealith::framemodel
