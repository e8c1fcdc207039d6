#pragma once

// A label that keeps its laid-out text between paints. A plain QLabel lays its text out again on
// every paint (itemising, shaping with HarfBuzz, breaking lines), and a column of labels is
// painted with every frame of a pane sliding in and every change beside it. This one keeps the
// layout QPainter::drawText makes, made and drawn the way drawText does, so the pixels are the
// same; it is made again when what decides it changes (the text, the font, the rectangle, the
// alignment and wrapping). A label that shows anything but plain enabled text in the kit's own
// style (rich text, a mnemonic, a style sheet, right-to-left text, a decorated font) paints as a
// QLabel does.
//
// Main thread only.

#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace borealith::ui {

class KeptTextLabel : public QLabel {
public:
    explicit KeptTextLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit KeptTextLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    // How many times the text was laid out for painting (the kept layout made afresh).
    int layoutCount() const { return m_layouts; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Inputs {
        QString text;
        QFont font;
        int dpi = 0;
        QRect rect;
        int flags = 0;
        bool operator==(const Inputs&) const = default;
    };
    // What drawText made of the text for the inputs: its lines and the box they take.
    struct Kept {
        Inputs inputs;
        std::unique_ptr<QTextLayout> layout;
        qreal width = 0;
        qreal height = 0;
    };

    bool paintsPlainText() const;
    QRect textRect() const;
    const Kept& keptFor(const Inputs& inputs);

    std::optional<Kept> m_kept;
    int m_layouts = 0;
};

} // namespace borealith::ui
