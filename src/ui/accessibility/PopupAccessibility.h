#pragma once

// An open popup menu belongs to the accessibility tree of the window it was opened from. Qt
// reaches a popup only through a menu bar or a menu item that holds it (and through a combo
// box, its list); the application's root leaves popups out, so a menu opened by a button, a
// context menu or any other popup would stand outside every tree while it is open, and a screen
// reader or a test walking the tree would not find its items. Each window's interface therefore
// lists, after its own children, the popups opened from inside it that no menu or menu bar
// already holds.
//
// One interface factory serves every window; installing it again does nothing. Install it before
// the first accessibility query (at start-up): interfaces are made once per widget.
//
//   PopupAccessibility::install();

#include <QList>

class QWidget;

namespace borealith::ui::PopupAccessibility {

void install();

// The open popups that `window`'s accessibility tree lists after its own children.
QList<QWidget*> popupsOf(const QWidget* window);

} // namespace borealith::ui::PopupAccessibility
