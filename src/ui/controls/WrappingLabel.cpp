/*
 * Answers height queries from a small table of recent widths, falling back to QLabel's layout on a
 * miss.
 */
#include "ui/controls/WrappingLabel.h"

#include <algorithm>

namespace borealith::ui {

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : KeptTextLabel(text, parent)
{
    setWordWrap(true);
}

WrappingLabel::Inputs WrappingLabel::currentInputs() const
{
    return Inputs{text(), font(), contentsMargins(), margin(), indent(), alignment(), textFormat(), wordWrap()};
}

int WrappingLabel::heightForWidth(int width) const
{
    Inputs inputs = currentInputs();
    if (!(inputs == m_inputs)) {
        m_inputs = std::move(inputs);
        // Heights kept for the old inputs no longer hold, so all four slots go back to width -1.
        m_kept.fill(Kept{});
    }
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [width](const Kept& k) { return k.width == width; });
    if (kept != m_kept.end()) return kept->height;
    const int height = QLabel::heightForWidth(width);
    m_kept[std::size_t(m_nextSlot)] = Kept{width, height};
    // The slots fill in a ring: a fifth width replaces the oldest.
    m_nextSlot = (m_nextSlot + 1) % kWidthsKept;
    return height;
}

} // namespace borealith::ui
