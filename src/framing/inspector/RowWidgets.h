#pragma once

// The row shapes of the inspector column and the plain controls they hold: a labelled row (grey
// label of at least 64 pixels that is never squeezed, the control at the trailing edge), a switch
// row (a label of up to two lines and a mini switch that alone flips the value), and a text field
// bound to a text that keeps the user's cursor while the model only echoes what was typed.

#include "ui/Binding.h"
#include "ui/Switch.h"

#include <QLineEdit>
#include <QWidget>

class QLabel;

namespace borealith::framing::inspector {

class LabeledRow : public QWidget {
public:
    // Takes ownership of `content`; the label becomes the content's accessible name when it has
    // none of its own.
    LabeledRow(const QString& title, QWidget* content, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QWidget* content() const { return m_content; }

private:
    QLabel* m_label;
    QWidget* m_content;
    QString m_title;
};

class ToggleRow : public QWidget {
public:
    ToggleRow(const QString& title, const QString& identifier, QWidget* parent = nullptr);

    void setBinding(ui::Binding<bool> binding);
    void setTitle(const QString& title);
    ui::Switch* toggle() const { return m_switch; }
    QString title() const;

private:
    QLabel* m_label;
    ui::Switch* m_switch;
    ui::Binding<bool> m_binding;
};

// A line edit over a text binding. Every edit is written at once; a model change is shown
// only when it differs from the text on screen, so typing keeps its cursor.
class BoundLineEdit : public QLineEdit {
public:
    explicit BoundLineEdit(QWidget* parent = nullptr);

    void setBinding(ui::Binding<QString> binding);

private:
    ui::Binding<QString> m_binding;
};

} // namespace borealith::framing::inspector
