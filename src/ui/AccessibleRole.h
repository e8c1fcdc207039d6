#pragma once

// A plain widget that holds a set of controls belonging together (the segments of a switcher,
// the category chips of a strip) reads as a named group, so a screen reader says the group's name
// as the keyboard enters it and counts its radio buttons, instead of passing a nameless filler.
// Mark the widget before the first accessibility query (in its constructor): interfaces are made
// once per widget.
//
//   ui::readAsGroup(switcher); switcher->setAccessibleName(tr("显示模式"));

class QWidget;

namespace borealith::ui {

void readAsGroup(QWidget* widget);

} // namespace borealith::ui
