#pragma once

// Everything a magazine cover needs apart from the photo: the cover template, the output shape,
// the layer being edited, where the photo sits and how far it is zoomed, and the edited text
// layers of every template. Saved in studio drafts and kept in the session's undo snapshots.

#include "framemodel/FramePhotoPosition.h"
#include "framemodel/MagazineTextLayer.h"
#include "framemodel/MagazineTypes.h"
#include "platform/json/Json.h"

#include <map>
#include <optional>
#include <vector>

namespace borealith::framemodel {

struct MagazineConfiguration {
    MagazineTemplate templ = MagazineTemplate::pastoralNotes; // `template` is a C++ keyword
    MagazineOutputRatio outputRatio = MagazineOutputRatio::portrait45;
    MagazineTextRole selectedRole = MagazineTextRole::title;
    std::optional<FramePhotoPosition> photoPosition; // absent: centred
    std::optional<double> photoScale; // absent counts as 1
    std::map<MagazineTemplate, std::vector<MagazineTextLayer>> layersByTemplate;

    // A new configuration: every template already has its default layers.
    MagazineConfiguration(MagazineTemplate templ = MagazineTemplate::pastoralNotes,
                          MagazineOutputRatio outputRatio = MagazineOutputRatio::portrait45);

    // The seven default layers of a template, in role order.
    static std::vector<MagazineTextLayer> defaultLayers(MagazineTemplate templ);

    // The stored layers of the current template, else its defaults.
    std::vector<MagazineTextLayer> currentLayers() const;
    // The first current layer with the selected role, else the first current layer.
    std::optional<MagazineTextLayer> selectedLayer() const;

    // Puts the template's default layer of that role back (text, place and visibility).
    void resetLayer(MagazineTextRole role);
    // Hides the layer of that role; it keeps its place and fields so a reset brings it back.
    void removeLayer(MagazineTextRole role);
    // Masthead and title take the pair's display font, every other layer its text font.
    void applyFontPair(MagazineFontPair pair);

    friend bool operator==(const MagazineConfiguration&, const MagazineConfiguration&) = default;

private:
    void setCurrentLayers(std::vector<MagazineTextLayer> layers);
};

void to_json(platform::json::Json& j, const MagazineConfiguration& value);
// Strict: a missing key, a wrong type or an unknown raw text fails the whole configuration.
void from_json(const platform::json::Json& j, MagazineConfiguration& value);

} // namespace borealith::framemodel
