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
//
// A window whose parts are made and shown at different times (a pane, an overlay) asks
// nextInLayout() for the control Tab goes to instead: pane by pane, and inside a pane in the
// order the controls stand on screen, rows top to bottom and left to right within a row, skipping
// what is hidden or disabled. The buttons of one choice (radio buttons, swatches, segments: the
// auto-exclusive ones of one parent) are one stop, entered at the chosen one; the arrows move
// within it.
//
//   bool focusNextPrevChild(bool next) override   // in the window's root widget
//   {
//       if (QWidget* target = TabOrder::nextInLayout(panes, focusWidget(), next)) ...
//   }

#include <QList>

class QWidget;

namespace borealith::ui::TabOrder {

void followTree(QWidget* container);

// The controls Tab visits in `panes`, in layout order (hidden panes give none).
QList<QWidget*> layoutOrder(const QList<QWidget*>& panes);
// The control after (or before) `from` in that order, wrapping around; the first (or last) one
// when `from` is in none of the panes; null when there is none.
QWidget* nextInLayout(const QList<QWidget*>& panes, QWidget* from, bool forward);
// Gives `target` the focus as Tab (or Shift+Tab) does, scrolling every scroll area it lies in
// to show it: an area whose Tab the window handles does not follow the focus by itself.
void focusFromTab(QWidget* target, bool forward);

} // namespace borealith::ui::TabOrder
