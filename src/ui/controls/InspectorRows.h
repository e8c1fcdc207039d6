#pragma once

// The row shapes of the inspector column and the plain controls they hold: a labelled row (grey
// label of at least 64 pixels that is never squeezed, the control in a frame that takes the rest
// of the row, at its trailing edge), a switch row (a label of up to two lines and a mini switch
// that alone flips the value), and a text field bound to a text that keeps the user's cursor
// while the model only echoes what was typed.

#include "ui/controls/Binding.h"
#include "ui/controls/Switch.h"

#include <QLineEdit>
#include <QWidget>

class QLabel;

namespace borealith::ui {

// The control stands beside its title where both fit whole, and under it, still at the trailing
// edge, where they do not: a long title ("Exposure Line Colour") beside a wide control (swatches,
// well and code) would otherwise make the row, and the whole column, wider than its pane. A
// control that grows (a text field) takes the whole width left to it either way. The row asks
// only for the room of its wider part, so the column never grows for it, and places its two
// parts itself: its height follows from its width.
class LabeledRow : public QWidget {
public:
    // Takes ownership of `content`; the label becomes the content's accessible name when it has
    // none of its own.
    LabeledRow(const QString& title, QWidget* content, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QWidget* content() const { return m_content; }
    // Whether the control stands beside the title at the row's width.
    bool isBeside() const { return width() >= widthBeside(); }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    // The width the control needs beside the title: its least width, unless a row asks for more.
    virtual int contentWidthBeside() const;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        QRect label;
        QRect content;
        int height;
    };
    int widthBeside() const;
    Placement placement(int width) const;
    void place();

    QLabel* m_label;
    QWidget* m_content;
    QString m_title;
};

class ToggleRow : public QWidget {
public:
    ToggleRow(const QString& title, const QString& identifier, QWidget* parent = nullptr);

    void setBinding(Binding<bool> binding);
    void setTitle(const QString& title);
    Switch* toggle() const { return m_switch; }
    QString title() const;

private:
    QLabel* m_label;
    Switch* m_switch;
    Binding<bool> m_binding;
};

// A line edit over a text binding. Every edit is written at once; a model change is shown
// only when it differs from the text on screen, so typing keeps its cursor.
class BoundLineEdit : public QLineEdit {
public:
    explicit BoundLineEdit(QWidget* parent = nullptr);

    void setBinding(Binding<QString> binding);

private:
    Binding<QString> m_binding;
};

} // namespace borealith::ui
