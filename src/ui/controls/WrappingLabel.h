#pragma once

// A label whose text wraps, and which remembers its height for the last few widths it was
// asked about. A wrapped label's height for a width lays its whole text out again, and layouts
// ask for it many times over at the same few widths: a scroll area sizing its column, each
// layout pass of a row, each frame of a sliding pane. Whatever else decides the height (the
// text, font, margins, indent, alignment, format) is compared on every call, so a label
// changed in any way computes afresh. It keeps its laid-out text for painting as well.
//
// Main thread only.

#include "ui/controls/KeptTextLabel.h"

#include <array>

namespace borealith::ui {

class WrappingLabel : public KeptTextLabel {
public:
    explicit WrappingLabel(QWidget* parent = nullptr) : WrappingLabel(QString(), parent) {}
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    struct Inputs {
        QString text;
        QFont font;
        QMargins contentsMargins;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool wraps = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs currentInputs() const;

    static constexpr int kWidthsKept = 4;
    struct Kept {
        int width = -1;
        int height = 0;
    };
    mutable Inputs m_inputs;
    mutable std::array<Kept, kWidthsKept> m_kept;
    mutable int m_nextSlot = 0;
};

} // namespace borealith::ui
