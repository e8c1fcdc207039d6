/*
 * Turns a light or dark choice into a full palette and reads that choice back from a palette. No
 * appearance is stored here: paletteFor encodes it in the Window colour and appearanceOf recovers
 * it from that colour's lightness, so the two must agree. appearanceFor comes before both,
 * settling the user's choice and the desktop's preference into one value.
 */
#include "ui/look/Appearance.h"

#include "ui/look/Colors.h"

#include <QWidget>

namespace borealith::ui {

Appearance appearanceOf(const QPalette& palette)
{
    // Lightness of exactly 0.5 counts as light. The window token's greys, 0.953 and 0.102, sit
    // well to either side.
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? Appearance::dark : Appearance::light;
}

Appearance appearanceOf(const QWidget* widget)
{
    // The window's palette: a style sheet that clears a child's background also clears its
    // palette's window colour, which would read as dark.
    return widget ? appearanceOf(widget->window()->palette()) : Appearance::light;
}

Appearance appearanceFor(appcore::AppAppearance choice, std::optional<Appearance> desktop)
{
    switch (choice) {
    case appcore::AppAppearance::light: return Appearance::light;
    case appcore::AppAppearance::dark: return Appearance::dark;
    case appcore::AppAppearance::system: break;
    }
    // The system choice lands here; a desktop that states no preference gives light.
    return desktop.value_or(Appearance::light);
}

namespace {

// A translucent token flattened onto `background`: palette roles are drawn opaque by styles.
QColor over(const QColor& color, const QColor& background)
{
    // Source-over mixing with an opaque result; the background's own alpha is ignored. Black at
    // 0.85 over white gives 0 × 0.85 + 1 × 0.15, a grey of 0.15.
    const double a = color.alphaF();
    return QColor::fromRgbF(float(color.redF() * a + background.redF() * (1 - a)),
                            float(color.greenF() * a + background.greenF() * (1 - a)),
                            float(color.blueF() * a + background.blueF() * (1 - a)));
}

} // namespace

QPalette paletteFor(Appearance appearance)
{
    const bool dark = appearance == Appearance::dark;
    const QColor window = Colors::windowBackground.resolved(appearance);
    const QColor base = dark ? grey(0.14) : grey(1.0);
    const QColor text = over(Colors::label.resolved(appearance), base);
    const QColor secondary = over(Colors::secondaryLabel.resolved(appearance), base);
    const QColor faint = over(Colors::faintLabel.resolved(appearance), base);
    const QColor button = dark ? grey(0.17) : grey(0.985);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, dark ? grey(0.12) : grey(0.965));
    palette.setColor(QPalette::Text, text);
    // Fields draw on a fill a little darker than the base: the tertiary colour would fall below 4.5:1.
    palette.setColor(QPalette::PlaceholderText, secondary);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, dark ? grey(1.0) : grey(0.0));
    palette.setColor(QPalette::Highlight, Colors::accent.resolved(appearance));
    palette.setColor(QPalette::HighlightedText, grey(1.0));
    palette.setColor(QPalette::Link, Colors::accent.resolved(appearance));
    palette.setColor(QPalette::ToolTipBase, dark ? grey(0.2) : grey(0.98));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Light, dark ? grey(0.3) : grey(1.0));
    palette.setColor(QPalette::Midlight, dark ? grey(0.24) : grey(0.92));
    palette.setColor(QPalette::Mid, dark ? grey(0.2) : grey(0.8));
    palette.setColor(QPalette::Dark, dark ? grey(0.08) : grey(0.6));
    palette.setColor(QPalette::Shadow, grey(0.0));
    // setColor without a group writes all three groups, so these per-group overrides have to
    // follow the general calls above or they would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faint);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, over(Colors::activeFill.resolved(appearance), base));
    // The inactive highlight is a faint fill, about 0.91 grey in light, on which the white text of
    // the active selection would hardly show.
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, secondary);
    return palette;
}

} // namespace borealith::ui
