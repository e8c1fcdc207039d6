#pragma once

// One magazine cover as a view tree: the template's background, the photo (full bleed or inset),
// the template's scrim and ornaments, and the visible text layers on top. It fills whatever size
// it is offered (the output ratio is the container's business) and takes no input: the stage
// lays its own controls over the rectangles the text layers report.
//
//   MagazineCompositionView cover{image, photo, configuration};
//   QImage page = view::renderImage(cover.body(), {W, H});

#include "framemodel/MagazineConfiguration.h"
#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"
#include "view/View.h"

#include <QImage>
#include <QSizeF>

namespace borealith::magazine {

struct MagazineCompositionView {
    QImage image; // null: no photo, the rest still draws
    photo::PhotoAsset photo; // names the cover for assistive technologies
    framemodel::MagazineConfiguration configuration;
    // The language of what the cover tells assistive technologies: its owner's.
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;

    // The cover for the size offered, clipped to it, as one accessibility element.
    view::Node body() const;
    // The cover for a canvas of w × h points, in the "magazine-canvas" space.
    view::Node canvas(double w, double h) const;
    // The photo's zoom as drawn: the stored scale (1 when absent) kept within 1 to 4.
    double drawnPhotoScale() const;
};

// The builder the export renderer and the previews use; installed once where the app starts.
void installMagazineCoverComposition();

} // namespace borealith::magazine
