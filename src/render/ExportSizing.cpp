/*
 * Turns export settings and photo sizes into pixel sizes, by arithmetic that keeps nothing between
 * calls. Before decoding, the expected edge is worked out and fed into the decode size. Once the
 * image is decoded, the canvas edge is chosen from the same settings, and an aspect ratio or cover
 * shape turns an edge into a width and height.
 */
#include "render/ExportSizing.h"

#include <algorithm>
#include <cmath>

namespace borealith::render {

namespace {
qint64 clampedOutputEdge(qint64 edge)
{
    return std::clamp(edge, kMinimumOutputLongEdge, kMaximumOutputLongEdge);
}
} // namespace

qint64 exportSourceTarget(const framemodel::ExportConfiguration& exportSettings, qint64 photoPixelWidth,
                          qint64 photoPixelHeight)
{
    using framemodel::ExportConfiguration;
    if (exportSettings.longEdge == ExportConfiguration::kPhotoSizeLongEdge) {
        const qint64 recorded = std::max(photoPixelWidth, photoPixelHeight);
        return recorded > 0 ? recorded : kMaximumOutputLongEdge;
    }
    if (exportSettings.longEdge == ExportConfiguration::kCustomLongEdge)
        return clampedOutputEdge(exportSettings.customLongEdge);
    return clampedOutputEdge(exportSettings.longEdge);
}

qint64 exportDecodeSize(qint64 sourceTarget)
{
    // Saturate before doubling: a huge recorded size must not overflow.
    const qint64 doubled =
        sourceTarget >= kMaximumOutputLongEdge ? kMaximumOutputLongEdge : kDecodeFactor * sourceTarget;
    // An edge of 1000 doubles to 2000 and is raised to 2400, 3000 gives 6000, and 9000 doubles to
    // 18000 and is held to 15000.
    return std::min(std::max(kMinimumDecodeSize, doubled), kMaximumOutputLongEdge);
}

qint64 exportCanvasLongEdge(const framemodel::ExportConfiguration& exportSettings, QSize decoded,
                            std::optional<qint64> nativeLongEdge)
{
    using framemodel::ExportConfiguration;
    if (exportSettings.longEdge == ExportConfiguration::kCustomLongEdge)
        return clampedOutputEdge(exportSettings.customLongEdge);
    if (exportSettings.longEdge == ExportConfiguration::kPhotoSizeLongEdge) {
        if (nativeLongEdge) return *nativeLongEdge;
        return std::max<qint64>(1, std::max(decoded.width(), decoded.height()));
    }
    return clampedOutputEdge(exportSettings.longEdge);
}

QSize canvasSizeForAspect(double canvasAspect, qint64 longEdge)
{
    const double edge = double(longEdge);
    // Rounded up, except that a side a hair above a whole number (6000 / (6000 / 4003) comes out
    // at 4003.0000000000005) is that number: the photo's own size must come back exactly.
    auto side = [](double value) {
        const double nearest = std::round(value);
        // A plain ceil would turn that example into 4004 and add a column or row; 4003.2 still
        // goes up to 4004.
        const double whole = std::abs(value - nearest) < 1e-6 ? nearest : std::ceil(value);
        // Limited while still a double, because converting a value outside int's range is
        // undefined.
        return int(std::clamp(whole, 1.0, double(INT32_MAX)));
    };
    if (canvasAspect >= 1) return QSize(side(edge), side(edge / canvasAspect));
    // Written as a negation because comparisons with NaN are false: NaN fails both tests and lands
    // here with zero and negative ratios.
    if (!(canvasAspect > 0)) return QSize(1, side(edge)); // not a number, or degenerate
    return QSize(side(canvasAspect * edge), side(edge));
}

bool rendersInTiles(QSize canvas)
{
    return std::max(canvas.width(), canvas.height()) >= kTiledRenderThreshold;
}

QSize magazineCoverSize(MagazineCoverShape shape, qint64 longEdge)
{
    const int height = int(std::max<qint64>(longEdge, 1));
    // For a long edge of 2048 the 0.8 ratio gives 1638.4, so the width is 1639.
    auto width = [&](double ratio) { return std::max(1, int(std::ceil(ratio * double(longEdge)))); };
    switch (shape) {
    case MagazineCoverShape::portrait45: return QSize(width(0.8), height);
    case MagazineCoverShape::square: return QSize(height, height);
    case MagazineCoverShape::story916: return QSize(width(0.5625), height);
    case MagazineCoverShape::a4: return QSize(width(70.0 / 99.0), height);
    }
    return QSize(height, height);
}

std::optional<qint64> nativeResolutionLongEdge(double sourceWidth, double drawnWidth)
{
    if (!(sourceWidth > 0) || !(drawnWidth > 0)) return std::nullopt;
    // A source 6000 wide that the probe drew 1536 wide needs 6000 × 2048 / 1536 = 8000.
    const double edge = std::round(sourceWidth * double(kNativeResolutionProbeLongEdge) / drawnWidth);
    // Infinite widths can leave infinity or NaN here, and NaN would pass through clamp into an
    // undefined integer conversion.
    if (!std::isfinite(edge)) return kMaximumOutputLongEdge;
    return qint64(std::clamp(edge, 1.0, double(kMaximumOutputLongEdge)));
}

QSizeF drawnPhotoSize(QSizeF slot, QSizeF source, bool fitsPhoto, double zoomScale)
{
    if (!(source.width() > 0) || !(source.height() > 0) || !(slot.width() > 0) || !(slot.height() > 0)) return {};
    const double widthRatio = slot.width() / source.width();
    const double heightRatio = slot.height() / source.height();
    // A 6000 × 4000 source in a 300 × 300 slot has ratios 0.05 and 0.075: fitted it is drawn at
    // 300 × 200, filled at 450 × 300 with the sides overhanging. A zoom of 0.5 counts as 1.
    const double ratio = fitsPhoto ? std::min(widthRatio, heightRatio) : std::max(widthRatio, heightRatio);
    return source * (std::max(zoomScale, 1.0) * ratio);
}

} // namespace borealith::render
