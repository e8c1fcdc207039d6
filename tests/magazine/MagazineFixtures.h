#pragma once

// Covers, probed layouts and renders shared by the magazine tests.

#include "composition/PositionableFrameImage.h"
#include "magazine/MagazineCompositionView.h"
#include "render/FramedRenderContent.h"
#include "view/View.h"

#include <QImage>

namespace borealith::testing {

// A photo of one colour.
inline QImage flatMagazinePhoto(const QColor& colour, int width = 600, int height = 400)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline magazine::MagazineCompositionView magazineCover(framemodel::MagazineTemplate templ,
                                                       const QImage& image = QImage())
{
    magazine::MagazineCompositionView cover;
    cover.image = image;
    cover.photo.filename = QStringLiteral("IMG_0042.JPG");
    cover.configuration = framemodel::MagazineConfiguration(templ);
    return cover;
}

// The cover laid out as the renderer frames it, with a probe installed around the layout.
inline view::LayoutResult probedLayout(const view::Node& cover, QSizeF size,
                                       composition::FramePhotoViewportProbe& probe)
{
    const composition::ScopedFramePhotoViewportProbe scope(&probe);
    const view::Node framed = cover.frame(size.width(), size.height()).coordinateSpace(render::kFramePhotoCanvasSpace);
    return view::layout(framed, size);
}

inline QImage renderedCover(const magazine::MagazineCompositionView& cover, QSize size)
{
    return view::renderImage(cover.body(), QSizeF(size));
}

// Hides every text layer of the cover's template, so that only photo, scrim and ornaments draw.
inline void hideAllTexts(magazine::MagazineCompositionView& cover)
{
    auto& layers = cover.configuration.layersByTemplate[cover.configuration.templ];
    for (auto& layer : layers) layer.isHidden = true;
}

} // namespace borealith::testing
