#pragma once

// The seam between the export renderer and the magazine cover composition: the magazine studio
// installs the builder of its cover at start-up, and every cover render (the export, the
// template strip's and the stage's previews) goes through it. Until one is installed there is
// no cover to render.

#include "framemodel/MagazineConfiguration.h"
#include "photo/PhotoAsset.h"
#include "view/View.h"

#include <QImage>

#include <functional>
#include <optional>

namespace borealith::render {

// The cover of `configuration` over the photo, laid out in whatever size it is offered, with no
// editing hooks. Its text elements report where they sit through the frame-photo-canvas space.
using MagazineCoverBuilder = std::function<view::Node(const QImage& image, const photo::PhotoAsset& photo,
                                                      const framemodel::MagazineConfiguration& configuration)>;

// Installs (or, with an empty function, removes) the cover builder. Main thread.
void installMagazineCoverBuilder(MagazineCoverBuilder builder);
bool hasMagazineCoverBuilder();

// Black under the cover; none while no builder is installed.
std::optional<view::Node> makeMagazineRenderView(const QImage& image, const photo::PhotoAsset& photo,
                                                 const framemodel::MagazineConfiguration& configuration);

} // namespace borealith::render
