#pragma once

// A text field for one template line that wraps and grows from one to three lines as the text
// needs them, then scrolls; while empty, it is as tall as its placeholder needs. A line may not hold a line break: Return and Enter insert none, and
// a pasted text arrives without its line breaks. Every edit is written at once; a model change
// is shown only when it differs from the text on screen, so typing keeps its cursor.
//
// Main thread only.

#include "ui/controls/Binding.h"

#include <QPlainTextEdit>

namespace borealith::ui {

class GrowingTextField : public QPlainTextEdit {
public:
    static constexpr int kMaximumLines = 3;

    explicit GrowingTextField(QWidget* parent = nullptr);

    void setBinding(Binding<QString> binding);
    // Shows `text` while the field is empty, wrapped as the field's width needs, never cut.
    void setPlaceholder(const QString& text);
    QString text() const { return toPlainText(); }
    // The number of lines the field is tall enough for (1 to 3).
    int shownLines() const { return m_shownLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();
    int placeholderLines() const;
    int heightFor(int lines) const;
    double lineHeight() const;

    Binding<QString> m_binding;
    bool m_showingModel = false;
    int m_shownLines = 1;
};

} // namespace borealith::ui
