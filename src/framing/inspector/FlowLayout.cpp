/*
 * Flows items into rows. arrangeFlow does the arithmetic without touching a widget, and the layout
 * runs it for its size hint, its height for a width and its final placement, so the three agree as
 * long as they use the same sizes and spacing.
 */
#include "framing/inspector/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace borealith::framing::inspector {

// With width 130 and spacing 10, items of 60x20, 60x30 and 60x20 land at (0,0), (70,0) and (0,40):
// the second ends exactly at 130 and stays, the third would reach 200 and wraps. The content is
// 130x60.
FlowArrangement arrangeFlow(const std::vector<QSize>& sizes, int width, int spacing)
{
    FlowArrangement result;
    int x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QSize& size : sizes) {
        if (width >= 0 && x > 0 && x + size.width() > width) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        result.positions.emplace_back(x, y);
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + spacing;
        widest = std::max(widest, x - spacing);
    }
    result.contentSize = sizes.empty() ? QSize(0, 0) : QSize(widest, y + rowHeight);
    return result;
}

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // Gives null past the end, which is how Qt notices the last item.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

std::vector<QSize> FlowLayout::sizes() const
{
    std::vector<QSize> list;
    // Hidden items keep an entry, so positions and m_items share their indexes in setGeometry.
    for (QLayoutItem* item : m_items) list.push_back(item->isEmpty() ? QSize(0, 0) : item->sizeHint());
    return list;
}

QSize FlowLayout::sizeHint() const
{
    return arrangeFlow(sizes(), -1, m_spacing).contentSize;
}

QSize FlowLayout::minimumSize() const
{
    QSize widest(0, 0);
    for (const QSize& size : sizes()) widest = widest.expandedTo(size);
    return widest;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrangeFlow(sizes(), width, m_spacing).contentSize.height();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const FlowArrangement arrangement = arrangeFlow(sizes(), rect.width(), m_spacing);
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items[i];
        item->setGeometry(QRect(rect.topLeft() + arrangement.positions[size_t(i)], item->sizeHint()));
    }
}

} // namespace borealith::framing::inspector
