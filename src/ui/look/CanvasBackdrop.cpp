/*
 * Maps the backdrop choice to its stored text, name key and colour, and reads or writes it in user
 * defaults. Nothing is cached here: each query looks the key up again. The overloads without a
 * defaults argument forward to the standard store.
 */
#include "ui/look/CanvasBackdrop.h"

#include "platform/defaults/UserDefaults.h"
#include "l10n/AppL10n.h"
#include "ui/look/Colors.h"

namespace borealith::ui {

QString rawValueOf(Backdrop backdrop)
{
    // storedBackdrop compares saved text against these strings, so changing one would orphan
    // choices already saved.
    switch (backdrop) {
    case Backdrop::black: return QStringLiteral("black");
    case Backdrop::gray: return QStringLiteral("gray");
    case Backdrop::white: return QStringLiteral("white");
    }
    return {};
}

QString displayNameKey(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::black: return L10N_KEY("黑色底");
    case Backdrop::gray: return L10N_KEY("中灰底");
    case Backdrop::white: return L10N_KEY("白色底");
    }
    return {};
}

QColor backdropColor(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::black: return grey(0.06);
    case Backdrop::gray: return grey(0.466);
    case Backdrop::white: return grey(1.0);
    }
    return {};
}

std::optional<Backdrop> storedBackdrop(const platform::UserDefaults& defaults)
{
    const auto text = defaults.stringValue(kCanvasBackdropKey);
    if (!text) return std::nullopt;
    // Unknown text, such as "Gray" with a capital, matches no case and counts as no choice, though
    // it stays stored.
    for (Backdrop backdrop : allBackdrops)
        if (rawValueOf(backdrop) == *text) return backdrop;
    return std::nullopt;
}

void storeBackdrop(std::optional<Backdrop> backdrop, platform::UserDefaults& defaults)
{
    // Removing the key, rather than writing some value for none, lets the backdrop follow the
    // appearance again.
    if (backdrop)
        defaults.setString(kCanvasBackdropKey, rawValueOf(*backdrop));
    else
        defaults.remove(kCanvasBackdropKey);
}

Backdrop effectiveBackdrop(Appearance appearance, const platform::UserDefaults& defaults)
{
    if (const auto stored = storedBackdrop(defaults)) return *stored;
    return appearance == Appearance::dark ? Backdrop::black : Backdrop::white;
}

QColor canvasBackdropColor(Appearance appearance, const platform::UserDefaults& defaults)
{
    // Not routed through effectiveBackdrop: with nothing stored in light, that gives white, a grey
    // of 1.0, while the token drawn here is 0.93.
    if (const auto stored = storedBackdrop(defaults)) return backdropColor(*stored);
    return Colors::defaultCanvasBackdrop.resolved(appearance);
}

std::optional<Backdrop> storedBackdrop()
{
    return storedBackdrop(platform::UserDefaults::standard());
}

void storeBackdrop(std::optional<Backdrop> backdrop)
{
    storeBackdrop(backdrop, platform::UserDefaults::standard());
}

Backdrop effectiveBackdrop(Appearance appearance)
{
    return effectiveBackdrop(appearance, platform::UserDefaults::standard());
}

QColor canvasBackdropColor(Appearance appearance)
{
    return canvasBackdropColor(appearance, platform::UserDefaults::standard());
}

} // namespace borealith::ui
