#pragma once

// Draws the sidebar's rows: a section header's small title on its lower edge; an entry's symbol,
// title (shortened in the middle) and count badge, on a rounded fill when it is selected; the
// placeholder's quiet text. Colours come from the tokens of the list's appearance.

#include <QStyledItemDelegate>

namespace borealith::shell {

class SidebarRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a selected row's fill goes: 10 in from each side, 1 from top and bottom.
    static QRectF selectionRect(const QRect& row) { return QRectF(row).adjusted(10, 1, -10, -1); }
};

} // namespace borealith::shell
