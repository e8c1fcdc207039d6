#pragma once

// Tab in a view rebuilt in place. Qt's focus chain keeps the order in which widgets were made or
// moved into their window, which such a view no longer matches once rows are reused in other
// places or controls are made later between older ones (the chain sends Tab to them last).
// followTree() makes Tab visit the controls below `container` in the order of the widget tree,
// depth first, right after the control that comes before `container` in that tree; it leaves
// the chain alone when Tab already goes that way.
//
//   column->reconcile(rows);
//   TabOrder::followTree(column);

class QWidget;

namespace borealith::ui::TabOrder {

void followTree(QWidget* container);

} // namespace borealith::ui::TabOrder
