#pragma once

// Whether a view that carries the keyboard for items of its own (photo tiles, template cells)
// draws its focus: once the keyboard moves into it or acts in it, and not after a press of the
// pointer, so that the pointer sees the view exactly as it always did. Assistive technologies
// hear the focus either way.
//
//   void focusInEvent(QFocusEvent* e) override { m_cue.focusIn(e->reason()); ... }
//   bool showsFocus() const { return hasFocus() && m_cue.isShown(); }

#include <Qt>

namespace borealith::ui {

class KeyboardCue {
public:
    void focusIn(Qt::FocusReason reason) { m_shown = reason != Qt::MouseFocusReason; }
    void keyPressed() { m_shown = true; }
    void pointerPressed() { m_shown = false; }
    bool isShown() const { return m_shown; }

private:
    bool m_shown = false;
};

} // namespace borealith::ui
