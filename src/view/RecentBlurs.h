#pragma once

// Blurs of recently painted layers, so that painting an unchanged tree again (the stage redrawn
// after an edit elsewhere, the same preview drawn twice) does not blur the same pixels again: a
// layer whose pixels, blur and edges equal those of a recent one gets that one's result back.
// The pixels are compared in full, so what comes back is always the very blur the layer would
// get. Small layers only (a preview's, not an export's), and a few of them. Any thread.

#include "platform/imageops/ImageOps.h"

#include <QImage>

namespace borealith::view::RecentBlurs {

// platform::imageops::gaussianBlur, remembered.
QImage gaussianBlur(const QImage& layer, double sigma, platform::imageops::BlurEdges edges);

// A layer nothing else holds, blurred: in its own pixels where it is too large to remember (so
// that an export's layer is not held twice), else replaced by gaussianBlur's remembered result.
// False, the layer untouched, where the blur failed.
bool blurLayer(QImage& layer, double sigma, platform::imageops::BlurEdges edges);

// platform::imageops::blurredAlpha, remembered.
QImage blurredAlpha(const QImage& layer, double sigma);

// How many blurs were computed rather than found; for tests.
int computedCount();

} // namespace borealith::view::RecentBlurs
