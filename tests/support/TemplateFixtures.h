/*
 * Builds sample compositions, lays them out into JSON dumps and reads node frames back from them,
 * so that tests can compare geometry without rendering. A second group works on images: it makes a
 * photo of one known colour and checks pixels against a colour with a small tolerance.
 */
#pragma once

// Compositions, layout dumps and renders shared by the template families' tests.

#include "composition/FrameCompositionView.h"
#include "support/LayoutQueries.h"

#include <QImage>
#include <QRectF>

#include <vector>

namespace borealith::testing {

// The three channels differ widely, so swapped red and blue would show: 0x33 against 0xcc is 153
// apart, far beyond the tolerance of 2.
inline const QColor kFlatPhotoColour{0x33, 0x66, 0xcc};

// A composition of `preset` with a camera, a title and a location, the location shown.
inline composition::FrameCompositionView templateComposition(framemodel::FramePreset preset)
{
    composition::FrameCompositionView view;
    view.photo.filename = QStringLiteral("IMG_0001.JPG");
    view.photo.metadata.camera = QStringLiteral("FUJIFILM X100V");
    view.photo.metadata.cameraCode = QStringLiteral("X100V");
    view.photo.metadata.location = QStringLiteral("Lisbon");
    // A 3:2 size given as metadata alone; no pixels are attached here.
    view.photo.metadata.pixelWidth = 6000;
    view.photo.metadata.pixelHeight = 4000;
    view.configuration.preset = preset;
    view.configuration.showsLocation = true;
    return view;
}

// A flat photo of one colour.
inline QImage flatPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kFlatPhotoColour);
    return image;
}

inline platform::json::Json dumpOf(const composition::FrameCompositionView& view, QSizeF size)
{
    return view::layoutDump(view::layout(view.body(), size));
}

// Every node of `kind`, depth first.
inline void collectNodes(const platform::json::Json& node, const std::string& kind,
                         std::vector<platform::json::Json>& out)
{
    if (node.is_array()) {
        for (const auto& item : node) collectNodes(item, kind, out);
        return;
    }
    if (!node.is_object()) return;
    // A node goes in before its descendants, so outer nodes precede the ones nested in them. The
    // search for the photo slot relies on this order.
    if (node.value("kind", std::string()) == kind) out.push_back(node);
    for (const char* key : {"nodes", "children"})
        if (node.contains(key))
            for (const auto& child : node.at(key)) collectNodes(child, kind, out);
}

inline std::vector<platform::json::Json> nodesOfKind(const platform::json::Json& dump, const std::string& kind)
{
    std::vector<platform::json::Json> nodes;
    collectNodes(dump, kind, nodes);
    return nodes;
}

inline QRectF frameOf(const platform::json::Json& node)
{
    const auto& f = node.at("frame");
    return QRectF(f[0].get<double>(), f[1].get<double>(), f[2].get<double>(), f[3].get<double>());
}

inline std::vector<QRectF> framesOfKind(const platform::json::Json& dump, const std::string& kind)
{
    std::vector<QRectF> frames;
    for (const auto& node : nodesOfKind(dump, kind)) frames.push_back(frameOf(node));
    return frames;
}

// The photo slot: the innermost geometry reader (the outermost is the composition itself).
inline QRectF photoSlotFrame(const platform::json::Json& dump)
{
    const auto readers = framesOfKind(dump, "geometryReader");
    // The last reader visited is the innermost while the readers are nested in one another;
    // between siblings the later one would win. A dump without readers gives a null rectangle.
    return readers.empty() ? QRectF() : readers.back();
}

inline QColor pixelAt(const QImage& image, double x, double y)
{
    // Coordinates are truncated, not rounded: 10.9 reads pixel 10.
    return image.pixelColor(int(x), int(y));
}

inline bool sameColour(const QColor& a, const QColor& b, int tolerance = 2)
{
    // Each channel is compared by itself and alpha is ignored: with the default tolerance a red of
    // 51 matches 53 but not 54.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

// True when every pixel of `rect` has the colour `colour`.
inline bool isFlat(const QImage& image, const QRect& rect, const QColor& colour)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <=. An empty
    // rectangle has no pixels to compare and counts as flat.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (!sameColour(image.pixelColor(x, y), colour)) return false;
    return true;
}

} // namespace borealith::testing
