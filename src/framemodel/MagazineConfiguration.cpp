/*
 * Keeps one list of text layers per cover template and edits the list of the template named by
 * templ. Each edit copies that list with currentLayers, changes the copy and stores it with
 * setCurrentLayers, so the other templates keep theirs. The JSON functions carry the same state,
 * with the map flattened to an array.
 */
#include "framemodel/MagazineConfiguration.h"

#include "platform/json/StrictJson.h"

#include <algorithm>

namespace borealith::framemodel {

MagazineConfiguration::MagazineConfiguration(MagazineTemplate templ, MagazineOutputRatio outputRatio)
    : templ(templ),
      outputRatio(outputRatio)
{
    for (MagazineTemplate each : allCasesOf<MagazineTemplate>()) layersByTemplate[each] = defaultLayers(each);
}

std::vector<MagazineTextLayer> MagazineConfiguration::currentLayers() const
{
    auto found = layersByTemplate.find(templ);
    // The fallback matters after loading, since from_json keeps just the templates it finds in the
    // JSON.
    return found != layersByTemplate.end() ? found->second : defaultLayers(templ);
}

std::optional<MagazineTextLayer> MagazineConfiguration::selectedLayer() const
{
    const auto layers = currentLayers();
    auto found =
        std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.role == selectedRole; });
    // A hidden layer counts as a match too.
    if (found != layers.end()) return *found;
    if (!layers.empty()) return layers.front();
    return std::nullopt;
}

void MagazineConfiguration::setCurrentLayers(std::vector<MagazineTextLayer> layers)
{
    layersByTemplate[templ] = std::move(layers);
}

void MagazineConfiguration::resetLayer(MagazineTextRole role)
{
    const auto defaults = defaultLayers(templ);
    auto fresh = std::find_if(defaults.begin(), defaults.end(), [&](const auto& layer) { return layer.role == role; });
    if (fresh == defaults.end()) return;
    auto layers = currentLayers();
    auto current = std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.role == role; });
    // A role missing from the stored list is not added, so a reset can only overwrite a layer that
    // is still there.
    if (current == layers.end()) return;
    *current = *fresh;
    setCurrentLayers(std::move(layers));
}

void MagazineConfiguration::removeLayer(MagazineTextRole role)
{
    auto layers = currentLayers();
    auto current = std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.role == role; });
    if (current == layers.end()) return;
    // Erasing the layer instead would leave resetLayer nothing to overwrite.
    current->isHidden = true;
    setCurrentLayers(std::move(layers));
}

void MagazineConfiguration::applyFontPair(MagazineFontPair pair)
{
    auto layers = currentLayers();
    for (MagazineTextLayer& layer : layers) {
        const bool display = layer.role == MagazineTextRole::masthead || layer.role == MagazineTextRole::title;
        // Hidden layers change font as well, so one that is shown again later fits the rest.
        layer.font = display ? displayFont(pair) : textFont(pair);
    }
    setCurrentLayers(std::move(layers));
}

void to_json(platform::json::Json& j, const MagazineConfiguration& value)
{
    j = platform::json::Json::object();
    j["template"] = value.templ;
    j["outputRatio"] = value.outputRatio;
    j["selectedRole"] = value.selectedRole;
    platform::json::putOptional(j, "photoPosition", value.photoPosition);
    platform::json::putOptional(j, "photoScale", value.photoScale);
    // Keyed by template, so written as [template, [layers…], template, [layers…], …].
    j["layersByTemplate"] = platform::json::alternatingArray(value.layersByTemplate);
}

void from_json(const platform::json::Json& j, MagazineConfiguration& value)
{
    using namespace platform::json::strict;
    requireObject(j);
    // Decoding into a local and moving it out at the end leaves value untouched when any key
    // throws.
    MagazineConfiguration result(j.at("template").get<MagazineTemplate>(),
                                 j.at("outputRatio").get<MagazineOutputRatio>());
    result.selectedRole = j.at("selectedRole").get<MagazineTextRole>();
    result.photoPosition = platform::json::getOptional<FramePhotoPosition>(j, "photoPosition");
    result.photoScale = optionalDouble(j, "photoScale");
    const auto& layers = j.at("layersByTemplate");
    // The even count is checked first because the loop reads layers[i + 1].
    if (!layers.is_array() || layers.size() % 2 != 0)
        throw platform::json::Json::type_error::create(302, "layersByTemplate must be an alternating array", &layers);
    // The constructor has filled in every template's defaults; without this, templates absent from
    // the JSON would seem to have been stored.
    result.layersByTemplate.clear();
    for (std::size_t i = 0; i < layers.size(); i += 2) {
        if (!layers[i + 1].is_array())
            throw platform::json::Json::type_error::create(302, "layers must be an array", &layers[i + 1]);
        // If a template occurs twice, the later list wins.
        result.layersByTemplate[layers[i].get<MagazineTemplate>()] =
            layers[i + 1].get<std::vector<MagazineTextLayer>>();
    }
    value = std::move(result);
}

} // namespace borealith::framemodel
