/*
 * Finds the text field behind the keyboard focus, tells whether an editing command applies to it,
 * and carries the command out. `focusedTextField` gives the widget that callers then hand to
 * `canEdit` and `edit`. Those two try the line edit first, then the two document editors, which
 * share one template each for the check and the action.
 */
#include "ui/commands/TextFieldEditing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace borealith::ui {

namespace {

bool clipboardHasText()
{
    // The clipboard can return null mime data.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// A spin box's or an editable combo box's own line edit.
QWidget* fieldOf(QWidget* widget)
{
    if (!widget) return nullptr;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        return widget;
    // A combo box that isn't editable has no line edit, so this gives null, as for no field. The
    // box itself is examined because it is the focus proxy of its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    // The spin box's own lineEdit() is protected, so the field is looked up among its children.
    if (qobject_cast<QAbstractSpinBox*>(widget)) return widget->findChild<QLineEdit*>();
    return nullptr;
}

// QTextEdit and QPlainTextEdit have no common editing base class, only methods of the same names,
// hence a template.
template <class Edit>
bool canEditDocument(Edit* field, TextEdit what)
{
    const bool editable = !field->isReadOnly();
    switch (what) {
    case TextEdit::undo: return editable && field->document()->isUndoAvailable();
    case TextEdit::redo: return editable && field->document()->isRedoAvailable();
    case TextEdit::cut: return editable && field->textCursor().hasSelection();
    // Copying changes nothing, so a read-only field allows it too.
    case TextEdit::copy: return field->textCursor().hasSelection();
    // The editor judges the clipboard itself, as a rich text field may take more than plain text.
    case TextEdit::paste: return editable && field->canPaste();
    case TextEdit::selectAll: return !field->document()->isEmpty();
    }
    return false;
}

template <class Edit>
void editDocument(Edit* field, TextEdit what)
{
    switch (what) {
    case TextEdit::undo: field->undo(); break;
    case TextEdit::redo: field->redo(); break;
    case TextEdit::cut: field->cut(); break;
    case TextEdit::copy: field->copy(); break;
    case TextEdit::paste: field->paste(); break;
    case TextEdit::selectAll: field->selectAll(); break;
    }
}

} // namespace

QWidget* focusedTextField()
{
    return fieldOf(QApplication::focusWidget());
}

bool canEdit(QWidget* field, TextEdit what)
{
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        const bool editable = !line->isReadOnly();
        switch (what) {
        case TextEdit::undo: return editable && line->isUndoAvailable();
        case TextEdit::redo: return editable && line->isRedoAvailable();
        // A password field shows a selection but must not give its text to the clipboard, so cut
        // and copy need the normal echo mode.
        case TextEdit::cut: return editable && line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
        case TextEdit::copy: return line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
        case TextEdit::paste: return editable && clipboardHasText();
        case TextEdit::selectAll: return !line->text().isEmpty();
        }
    }
    if (auto* text = qobject_cast<QTextEdit*>(field)) return canEditDocument(text, what);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) return canEditDocument(plain, what);
    // A null field ends here too, since qobject_cast passes null through.
    return false;
}

// Doesn't ask `canEdit` first; a null or unsupported widget is left alone.
void edit(QWidget* field, TextEdit what)
{
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        switch (what) {
        case TextEdit::undo: line->undo(); break;
        case TextEdit::redo: line->redo(); break;
        case TextEdit::cut: line->cut(); break;
        case TextEdit::copy: line->copy(); break;
        case TextEdit::paste: line->paste(); break;
        case TextEdit::selectAll: line->selectAll(); break;
        }
    } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
        editDocument(text, what);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        editDocument(plain, what);
    }
}

} // namespace borealith::ui
