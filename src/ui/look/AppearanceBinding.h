#pragma once

// Keeps one window in the appearance the user chose, following the desktop's light or dark
// preference while the choice is "system". The main window binds the whole application (its
// menus, dialogs and popups take the same palette); another window binds only itself.
//
//   auto* look = new AppearanceBinding(mainWindow, AppearanceBinding::Scope::application);
//   look->setChoice(preferences.appearance());      // again whenever the preference changes
//
// Widgets then read their appearance from their palette (appearanceOf) and repaint on
// QEvent::PaletteChange.

#include "appcore/AppAppearance.h"
#include "ui/look/Appearance.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace borealith::ui {

class AppearanceBinding : public QObject {
    Q_OBJECT
public:
    enum class Scope { window, application };

    // Owned by `window`; applies the "system" choice at once.
    AppearanceBinding(QWidget* window, Scope scope);

    void setChoice(appcore::AppAppearance choice);
    appcore::AppAppearance choice() const { return m_choice; }
    Appearance current() const { return m_current; }

private:
    void apply();

    QPointer<QWidget> m_window;
    Scope m_scope;
    appcore::AppAppearance m_choice = appcore::AppAppearance::system;
    Appearance m_current = Appearance::light;
    bool m_applied = false;
};

} // namespace borealith::ui
