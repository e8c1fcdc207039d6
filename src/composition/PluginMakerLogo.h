#pragma once

// The camera maker's logo among the shipped images (resources "Maker/dark" for dark backgrounds,
// "Maker/light" for light ones), trimmed to its ink, and whether it is a solid badge (shown in
// its own colours) or a mark that templates may recolour.

#include <QImage>
#include <QString>

#include <optional>

namespace borealith::composition::PluginMakerLogo {

struct OverlayLogo {
    QImage image;
    bool isSolidBadge = false;
};

// The logo of the maker and model in the chosen variant; none without a key, a file or a decode.
// Decodes on every call; any thread.
std::optional<QImage> image(const QString& maker, const QString& model, bool dark);
// The same for a logo file, for callers that already know the path.
std::optional<QImage> imageAt(const QString& path);

// The image cropped to the bounds of its pixels whose alpha is not 0; none when there is none.
std::optional<QImage> trimmedToOpaqueBounds(const QImage& image);

// Whether the image, stretched to 64 × 64, has more than 85 % of its pixels at alpha 200 or more.
bool isSolidBadge(const QImage& image);

// The dark variant trimmed, with its badge flag, kept for the life of the process by key.
// Nothing is kept when there is no logo, so a later call looks again. Main thread only.
std::optional<OverlayLogo> overlayLogo(const QString& maker, const QString& model);

} // namespace borealith::composition::PluginMakerLogo
