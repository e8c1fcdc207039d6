/*
 * Computes each edit on a copy of the configuration and returns it, so the caller must keep the
 * result for the edit to count. Text edits are stored under the current template and leave the
 * texts of other templates alone. Neutral photo framing is stored as absent, which lets
 * canResetPhotoFraming test for presence only. The setters and photoScale replace numbers that are
 * not finite before clamping.
 */
#include "magazine/MagazineEditing.h"

#include "l10n/AppL10n.h"

#include <algorithm>
#include <cmath>

namespace borealith::magazine::MagazineEditing {

namespace {

constexpr double kMinimumScale = 1;
constexpr double kMaximumScale = 4;
constexpr double kNeutralTolerance = 0.0001;

// A stored number that is not finite counts as the neutral value.
double finiteOr(double value, double neutral)
{
    return std::isfinite(value) ? value : neutral;
}

// The iterator points into the vector passed in, so callers keep that vector in a local variable
// while they use it.
std::vector<MagazineTextLayer>::const_iterator firstOfRole(const std::vector<MagazineTextLayer>& layers,
                                                           MagazineTextRole role)
{
    return std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.role == role; });
}

// Both position setters end here. An input of (1.7, NaN) becomes (1, 0), and the position is
// dropped only when both axes are within the tolerance of zero: (0, 0.5) stays stored.
MagazineConfiguration withPosition(MagazineConfiguration configuration, framemodel::FramePhotoPosition position)
{
    position.x = std::clamp(finiteOr(position.x, 0), -1.0, 1.0);
    position.y = std::clamp(finiteOr(position.y, 0), -1.0, 1.0);
    const bool centred = std::abs(position.x) < kNeutralTolerance && std::abs(position.y) < kNeutralTolerance;
    configuration.photoPosition = centred ? std::nullopt : std::optional(position);
    return configuration;
}

} // namespace

QString roleDisplayName(MagazineTextRole role)
{
    switch (role) {
    case MagazineTextRole::masthead: return L10N_KEY("刊名");
    case MagazineTextRole::eyebrow: return L10N_KEY("眉题");
    case MagazineTextRole::title: return L10N_KEY("主标题");
    case MagazineTextRole::subtitle: return L10N_KEY("副标题");
    case MagazineTextRole::issue: return L10N_KEY("期号");
    case MagazineTextRole::detail: return L10N_KEY("说明");
    case MagazineTextRole::badge: return L10N_KEY("圆标");
    }
    return {};
}

std::optional<MagazineTextLayer> defaultLayer(const MagazineConfiguration& configuration, MagazineTextRole role)
{
    const auto defaults = MagazineConfiguration::defaultLayers(configuration.templ);
    const auto found = firstOfRole(defaults, role);
    // The layer is copied out because `defaults` ends with this function.
    return found != defaults.end() ? std::optional(*found) : std::nullopt;
}

MagazineConfiguration withSelectedLayer(MagazineConfiguration configuration, const MagazineTextLayer& layer)
{
    auto layers = configuration.currentLayers();
    const auto found = firstOfRole(layers, configuration.selectedRole);
    // If the template has no layer of the selected role, the configuration comes back unchanged
    // and no entry is stored.
    if (found == layers.end()) return configuration;
    // `found` is a const iterator, so the write goes through its index.
    layers[std::size_t(found - layers.begin())] = layer;
    configuration.layersByTemplate[configuration.templ] = std::move(layers);
    return configuration;
}

bool isRoleHidden(const MagazineConfiguration& configuration, MagazineTextRole role)
{
    const auto layers = configuration.currentLayers();
    const auto found = firstOfRole(layers, role);
    // A role without a layer counts as not hidden.
    return found != layers.end() && found->isHidden;
}

bool canResetSelectedLayer(const MagazineConfiguration& configuration)
{
    const auto fresh = defaultLayer(configuration, configuration.selectedRole);
    // A role without a default layer has nothing to return to, so the answer is false.
    return fresh && configuration.selectedLayer() != fresh;
}

bool canResetAllTexts(const MagazineConfiguration& configuration)
{
    // The lists are compared whole, so a difference in order counts as well as one in content.
    return configuration.currentLayers() != MagazineConfiguration::defaultLayers(configuration.templ);
}

MagazineConfiguration resetAllTexts(MagazineConfiguration configuration)
{
    configuration.layersByTemplate[configuration.templ] = MagazineConfiguration::defaultLayers(configuration.templ);
    return configuration;
}

MagazineConfiguration resetTemplate(MagazineConfiguration configuration)
{
    // The template itself stays chosen; its texts, the selected role and the photo framing go back
    // to their starting values.
    configuration = resetAllTexts(std::move(configuration));
    configuration.selectedRole = MagazineTextRole::title;
    configuration.photoPosition.reset();
    configuration.photoScale.reset();
    return configuration;
}

double photoScale(const MagazineConfiguration& configuration)
{
    // Clamping on reading as well keeps a stored value such as 9 from showing as more than 4, in
    // line with the limits used when the cover is drawn.
    return std::clamp(finiteOr(configuration.photoScale.value_or(kMinimumScale), kMinimumScale), kMinimumScale,
                      kMaximumScale);
}

MagazineConfiguration withPhotoScale(MagazineConfiguration configuration, double scale)
{
    const double limited = std::clamp(finiteOr(scale, kMinimumScale), kMinimumScale, kMaximumScale);
    // Scales at or next to 1 are stored as absent: 0.5 is first raised to 1 and then dropped, and
    // 1.00005 is dropped too, while 1.5 is kept.
    configuration.photoScale =
        std::abs(limited - kMinimumScale) < kNeutralTolerance ? std::nullopt : std::optional(limited);
    return configuration;
}

int photoScalePercent(const MagazineConfiguration& configuration)
{
    // The result lies between 100 and 400; a scale of 1.337 gives 134.
    return int(std::lround(photoScale(configuration) * 100)); // lround rounds halves away from zero
}

double photoPositionX(const MagazineConfiguration& configuration)
{
    // Unlike photoScale, this returns the stored number as it is, without clamping.
    return configuration.photoPosition ? configuration.photoPosition->x : 0;
}

double photoPositionY(const MagazineConfiguration& configuration)
{
    return configuration.photoPosition ? configuration.photoPosition->y : 0;
}

MagazineConfiguration withPhotoPositionX(MagazineConfiguration configuration, double x)
{
    // Starting from the stored position keeps the other axis as it was.
    framemodel::FramePhotoPosition position = configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    position.x = x;
    return withPosition(std::move(configuration), position);
}

MagazineConfiguration withPhotoPositionY(MagazineConfiguration configuration, double y)
{
    framemodel::FramePhotoPosition position = configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    position.y = y;
    return withPosition(std::move(configuration), position);
}

bool canResetPhotoFraming(const MagazineConfiguration& configuration)
{
    // Presence alone decides, so a scale of exactly 1 that was stored without withPhotoScale would
    // still count as something to reset.
    return configuration.photoPosition.has_value() || configuration.photoScale.has_value();
}

} // namespace borealith::magazine::MagazineEditing
