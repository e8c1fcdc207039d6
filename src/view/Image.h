#pragma once

// Bitmaps. An image is its pixel size in points unless resizable, when it takes the size it is
// offered; combine with aspectRatio / scaledToFit / scaledToFill to keep its proportion:
//
//   Image(photo).resizable().scaledToFill().frame(w, h).clipped()
//   Image(logo).resizable().renderingMode(ImageRenderingMode::templateMask)
//       .foregroundColor(Qt::white).scaledToFit().frame(std::nullopt, 84 * s)

#include "view/Node.h"

#include <QImage>

namespace borealith::view {

enum class ImageRenderingMode {
    original,
    templateMask, // the alpha as a mask filled with the foreground colour
};

enum class ImageInterpolation { none, low, high };

class ImageNode : public Node {
public:
    using Node::Node;
    ImageNode resizable(bool on = true) const;
    ImageNode renderingMode(ImageRenderingMode mode) const;
    // high (the default) resamples with a Lanczos kernel when shrinking.
    ImageNode interpolation(ImageInterpolation quality) const;
    // Fills the frame with copies of the image from its top-leading corner, each `tileWidth`
    // points wide (the height in proportion), drawn without interpolation in one fill.
    ImageNode tiled(double tileWidth) const;
};

ImageNode Image(const QImage& image);

} // namespace borealith::view
