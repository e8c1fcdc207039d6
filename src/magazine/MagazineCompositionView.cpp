/*
 * Stacks a cover from back to front: background colour, photo, scrim, ornaments, then texts.
 * body() waits for the offered size and passes it to canvas(), which does the actual layout. The
 * installed builder takes the same path, so rendered covers and views on screen share one
 * composition.
 */
#include "magazine/MagazineCompositionView.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "composition/PositionableFrameImage.h"
#include "magazine/MagazineCoverDecoration.h"
#include "magazine/MagazineTextElement.h"
#include "magazine/MonochromePhoto.h"
#include "magazine/StudioColors.h"
#include "render/MagazineRenderContent.h"

#include <algorithm>
#include <cmath>

namespace borealith::magazine {

using namespace view;

double MagazineCompositionView::drawnPhotoScale() const
{
    const double stored = configuration.photoScale.value_or(1);
    // The finite check has to come first because std::clamp lets NaN through. A stored 7 is drawn
    // at 4, and infinity at 1.
    return std::isfinite(stored) ? std::clamp(stored, 1.0, 4.0) : 1.0;
}

Node MagazineCompositionView::canvas(double w, double h) const
{
    const framemodel::MagazineTemplate templ = configuration.templ;

    composition::PositionableFrameImage photoView;
    photoView.image = isMonochrome(templ) ? greyscalePhoto(image) : image;
    photoView.fitsPhoto = false; // the photo covers its frame and is cropped to it
    photoView.position = configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    photoView.scale = drawnPhotoScale();
    const QRectF frame = coverPhotoFrame(templ, w, h);

    // position() takes the centre of a layer, hence frame.center() rather than the top left
    // corner.
    std::vector<Node> layers{
        Color(canvasColor(templ)),
        photoView.body().frame(frame.width(), frame.height()).position(frame.center().x(), frame.center().y()),
        coverScrim(templ).allowsHitTesting(false),
        coverDecoration(templ, w, h).allowsHitTesting(false),
    };
    // Texts are added in list order, so a later one lies over an earlier one.
    for (const framemodel::MagazineTextLayer& layer : configuration.currentLayers()) {
        if (layer.isHidden) continue;
        layers.push_back(MagazineTextElement{layer, templ, QSizeF(w, h)}.body());
    }
    return ZStack(std::move(layers)).clipped(false).coordinateSpace(QStringLiteral("magazine-canvas"));
}

Node MagazineCompositionView::body() const
{
    // The closure may run after this view is gone, as with the temporary in the builder below, so
    // it holds a copy instead of `this`.
    const MagazineCompositionView copy = *this;
    const QString label = l10n::AppL10n::format(QStringLiteral("%@ 杂志封面预览，%@"), language,
                                               framemodel::displayName(configuration.templ), photo.filename);
    return GeometryReader([copy](const GeometryProxy& geometry) {
               return copy.canvas(geometry.size.width(), geometry.size.height());
           })
        .accessibilityLabel(label);
}

void installMagazineCoverComposition()
{
    render::installMagazineCoverBuilder([](const QImage& image, const photo::PhotoAsset& photo,
                                           const framemodel::MagazineConfiguration& configuration) {
        // The language is left at its default here, which affects only the accessibility label.
        return MagazineCompositionView{image, photo, configuration}.body();
    });
}

} // namespace borealith::magazine
