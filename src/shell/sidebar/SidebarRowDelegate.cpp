/*
 * Measures and paints one row from the node behind its index. A section header is drawn alone and
 * returns early. Other rows are painted back to front, with the badge placed before the title
 * because its width decides how much room the title keeps. The painter's state is saved once and
 * restored on both ways out after that.
 */
#include "shell/sidebar/SidebarRowDelegate.h"

#include "shell/sidebar/SidebarTreeModel.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolIcons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace borealith::shell {

namespace {
constexpr int kIconLeading = 8 + 6; // the row's 8 and the list's own inset
constexpr int kIconWidth = 18;
constexpr int kLabelGap = 7;
constexpr int kBadgeTrailing = 6 + 6;
constexpr int kBadgeGap = 6;
} // namespace

QSize SidebarRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const SidebarNode* node = SidebarTreeModel::nodeAt(index);
    // An index without a node still gets a height, though paint draws nothing for it.
    return {0, node ? SidebarTreeModel::rowHeight(*node) : 33};
}

void SidebarRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SidebarNode* node = SidebarTreeModel::nodeAt(index);
    if (!node) return;
    const QWidget* view = option.widget;
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    if (node->isSection()) {
        painter->setFont(ui::Fonts::sidebarSection());
        painter->setPen(ui::Colors::secondaryLabel.resolvedFor(view));
        const QFontMetrics metrics(painter->font());
        // QRect::bottom() is one less than the real edge, hence the + 1. In a row from 0 to 30
        // with a descent of 3, the baseline lies at 29 + 1 - 5 - 3 = 22, so descenders end 5 above
        // the edge.
        painter->drawText(QPoint(row.left() + 6 + 10, row.bottom() + 1 - 5 - metrics.descent()), node->title);
        painter->restore();
        return;
    }

    if (option.state & QStyle::State_Selected) {
        QPainterPath fill;
        fill.addRoundedRect(selectionRect(row), 8, 8);
        painter->fillPath(fill, ui::Colors::quaternaryLabel.resolvedFor(view));
    }

    const int iconLeft = row.left() + kIconLeading;
    if (!node->isPlaceholder()) {
        const QPixmap symbol = ui::SymbolIcons::pixmap(node->symbol, 13, ui::Colors::secondaryLabel.resolvedFor(view),
                                                       view ? view->devicePixelRatioF() : 1.0);
        if (!symbol.isNull()) {
            const QSizeF size = symbol.deviceIndependentSize();
            // center() is in whole pixels: for a row 33 high at 0 it gives 16, and the 0.5 makes
            // that the true middle, 16.5.
            painter->drawPixmap(
                QPointF(iconLeft + (kIconWidth - size.width()) / 2, row.center().y() + 0.5 - size.height() / 2),
                symbol);
        }
    }

    int right = row.right() + 1 - kBadgeTrailing;
    const QVariant badge = index.data(SidebarTreeModel::BadgeRole);
    if (badge.isValid()) {
        const bool isNote = index.data(SidebarTreeModel::HasNoteRole).toBool();
        painter->setFont(isNote ? ui::Fonts::system(11) : ui::Fonts::sidebarCount());
        painter->setPen(ui::Colors::tertiaryLabel.resolvedFor(view));
        const QFontMetrics metrics(painter->font());
        const int width = metrics.horizontalAdvance(badge.toString());
        painter->drawText(QRect(right - 3 - width, row.top(), width, row.height()), Qt::AlignVCenter | Qt::AlignRight,
                          badge.toString());
        // In a row 240 wide from 0, the right limit starts at 228. A badge 20 wide fills 205 to
        // 225 and moves the limit to 199; the title starts at 39 and gets 160.
        right -= 3 + width + kBadgeGap;
    }

    const QColor titleColor = node->isPlaceholder() ? ui::Colors::tertiaryLabel.resolvedFor(view)
        : node->note                                ? ui::Colors::secondaryLabel.resolvedFor(view)
                                                    : ui::Colors::label.resolvedFor(view);
    painter->setFont(ui::Fonts::sidebarRow());
    painter->setPen(titleColor);
    const int left = iconLeft + kIconWidth + kLabelGap;
    // Clamped to 0, since a wide badge in a narrow list can push the limit left of the title's
    // start.
    const QRect title(left, row.top(), qMax(0, right - left), row.height());
    painter->drawText(title, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(painter->font()).elidedText(node->title, Qt::ElideMiddle, title.width()));
    painter->restore();
}

} // namespace borealith::shell
