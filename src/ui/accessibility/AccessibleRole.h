#pragma once

// A plain widget read as what it is for: the holder of a set of controls that belong together
// (the segments of a switcher, the category chips of a strip) as a named group, so a screen
// reader says the group's name as the keyboard enters it and counts its radio buttons; a window
// made of a plain widget as a window, named by its title. Without this both read as nameless
// fillers. Mark the widget before the first accessibility query (in its constructor): interfaces
// are made once per widget.
//
//   ui::readAs(switcher, QAccessible::Grouping); switcher->setAccessibleName(tr("显示模式"));

#include <QAccessible>

class QWidget;

namespace borealith::ui {

void readAs(QWidget* widget, QAccessible::Role role);

} // namespace borealith::ui
