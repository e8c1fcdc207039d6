#pragma once

// What every window of the app does alike, installed once on the application rather than asked
// for by each widget: the wheel scrolls columns rather than the controls passing under the
// pointer (ColumnWheelPolicy), a closing dialog or menu gives the keyboard back to where it came
// from (FocusReturn), an open popup menu is part of its window's accessibility tree
// (PopupAccessibility), a screen reader's toggle clicks a checkable button
// (ButtonAccessibility), a pop-up menu is named by what it sets, not by its choice
// (ComboBoxAccessibility), and the window manager frames each window in its look
// (WindowFrameAppearance).
//
//   QApplication application(argc, argv);
//   ui::installApplicationBehaviours(); // before the first window

namespace borealith::ui {

void installApplicationBehaviours();

} // namespace borealith::ui
