#pragma once

// Lays its widgets out in rows from the top-leading corner at their size hints, wrapping when
// the next one would pass the width; a widget wider than the width starts its own row and
// overflows it.

#include <QLayout>
#include <QList>
#include <QPoint>

#include <vector>

namespace borealith::framing::inspector {

struct FlowArrangement {
    std::vector<QPoint> positions;
    QSize contentSize;
};

// `width` < 0: no limit.
FlowArrangement arrangeFlow(const std::vector<QSize>& sizes, int width, int spacing);

class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int spacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    std::vector<QSize> sizes() const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
};

} // namespace borealith::framing::inspector
