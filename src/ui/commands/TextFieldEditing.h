#pragma once

// The editing commands of the text field that has the keyboard focus (a line edit, a text edit,
// a plain-text edit, or the field of a spin box or an editable combo box), so the Edit menu can
// undo, cut, copy, paste and select in it as its keys do.
//
//   if (QWidget* field = focusedTextField(); field && canEdit(field, TextEdit::paste))
//       edit(field, TextEdit::paste);

class QWidget;

namespace borealith::ui {

enum class TextEdit { undo, redo, cut, copy, paste, selectAll };

// The focused text field, or null when the focus is elsewhere.
QWidget* focusedTextField();
// Whether `field` can do `what` now (cut and paste need an editable field, cut and copy a
// selection, paste text on the clipboard).
bool canEdit(QWidget* field, TextEdit what);
void edit(QWidget* field, TextEdit what);

} // namespace borealith::ui
