/*
 * Keeps a window's palette in step with the chosen appearance and the desktop's colour scheme.
 * Settings changes and setChoice both end in `apply`.
 */
#include "ui/AppearanceBinding.h"

#include "ui/DesktopSettings.h"

#include <QApplication>
#include <QWidget>

namespace borealith::ui {

AppearanceBinding::AppearanceBinding(QWidget* window, Scope scope) : QObject(window), m_window(window), m_scope(scope)
{
    connect(&DesktopSettings::shared(), &DesktopSettings::changed, this, &AppearanceBinding::apply);
    apply();
}

void AppearanceBinding::setChoice(appcore::AppAppearance choice)
{
    m_choice = choice;
    apply();
}

void AppearanceBinding::apply()
{
    const Appearance appearance = appearanceFor(m_choice, DesktopSettings::shared().colorScheme());
    // Skips palette changes that would alter nothing; `m_applied` lets the first call through even
    // if the result equals the initial `m_current`.
    if (m_applied && appearance == m_current) return;
    m_applied = true;
    m_current = appearance;
    const QPalette palette = paletteFor(appearance);
    if (m_scope == Scope::application) QApplication::setPalette(palette);
    if (m_window) m_window->setPalette(palette);
}

} // namespace borealith::ui
