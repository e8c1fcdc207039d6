#pragma once

// The backdrop the user chooses behind the photo on the framing stage: black, grey or white,
// stored as "black", "gray" or "white" under "borealith.mac.canvasBackdrop" (a key name kept
// from the first release's stored settings). No stored choice follows the appearance.
//
//   const QColor back = canvasBackdropColor(appearanceOf(stage));
//   storeBackdrop(Backdrop::gray);

#include "ui/look/Appearance.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::ui {

enum class Backdrop { black, gray, white };

inline constexpr std::array<Backdrop, 3> allBackdrops{Backdrop::black, Backdrop::gray, Backdrop::white};
inline const QString kCanvasBackdropKey = QStringLiteral("borealith.mac.canvasBackdrop");

QString rawValueOf(Backdrop backdrop);
// The swatch's name, a translation key ("黑色底", "中灰底", "白色底").
QString displayNameKey(Backdrop backdrop);
// The colour a chosen backdrop draws (greys 0.06, 0.466, 1.0).
QColor backdropColor(Backdrop backdrop);

// The stored choice: the case whose raw value equals the stored text exactly, else none.
std::optional<Backdrop> storedBackdrop(const platform::UserDefaults& defaults);
// Writes the choice's raw value, or removes the key for none.
void storeBackdrop(std::optional<Backdrop> backdrop, platform::UserDefaults& defaults);
// The stored choice, else black in the dark appearance and white in the light one.
Backdrop effectiveBackdrop(Appearance appearance, const platform::UserDefaults& defaults);
// What the stage draws: the stored choice's colour, else the default backdrop token (0.93 light,
// 0.06 dark: not pure white).
QColor canvasBackdropColor(Appearance appearance, const platform::UserDefaults& defaults);

// The same, on the standard user defaults.
std::optional<Backdrop> storedBackdrop();
void storeBackdrop(std::optional<Backdrop> backdrop);
Backdrop effectiveBackdrop(Appearance appearance);
QColor canvasBackdropColor(Appearance appearance);

} // namespace borealith::ui
