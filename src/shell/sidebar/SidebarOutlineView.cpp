/*
 * Sets up a tree view as a flat, single-selection list and passes its events to three callbacks:
 * one supplies a row's menu, one takes dropped paths, one hears that the rows moved. Each callback
 * may be unset and is tested before use. Drag enter, move and drop bypass the base class, so the
 * model takes no part in them.
 */
#include "shell/sidebar/SidebarOutlineView.h"

#include "ui/application/FileDrops.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace borealith::shell {

SidebarOutlineView::SidebarOutlineView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    // With this and the double click switched off, the user cannot collapse a section.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(QStringLiteral("QTreeView { background: transparent; }"));
}

void SidebarOutlineView::updateGeometries()
{
    QTreeView::updateGeometries();
    // Runs after the base class, so the callback sees the rows at their new places. A callback
    // that forces a new layout comes back into this method.
    if (m_onRowsMoved) m_onRowsMoved();
}

void SidebarOutlineView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    if (m_onRowsMoved) m_onRowsMoved();
}

std::unique_ptr<QMenu> SidebarOutlineView::menuAt(const QPoint& position) const
{
    const QModelIndex row = indexAt(position);
    if (!row.isValid() || !m_menuProvider) return nullptr;
    return m_menuProvider(row);
}

void SidebarOutlineView::mousePressEvent(QMouseEvent* event)
{
    // The row's menu acts on the row: selecting it would switch the library to it first.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void SidebarOutlineView::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu = menuAt(event->pos());
    if (!menu) return;
    // popup() returns while the menu is still open, so the unique_ptr must let go here; closing
    // the menu then deletes it.
    QMenu* shown = menu.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    // The flags are passed along because setParent without them would clear the popup window type
    // and embed the menu in the list.
    if (!shown->parent()) shown->setParent(this, shown->windowFlags());
    shown->popup(event->globalPos());
}

void SidebarOutlineView::dragEnterEvent(QDragEnterEvent* event)
{
    // The whole list is the target: no row lights up, whatever is under the pointer.
    ui::FileDrops::answerDrag(event);
}

void SidebarOutlineView::dragMoveEvent(QDragMoveEvent* event)
{
    ui::FileDrops::answerDrag(event);
}

void SidebarOutlineView::dropEvent(QDropEvent* event)
{
    if (!m_onDropPaths) {
        event->ignore();
        return;
    }
    const QStringList paths = ui::FileDrops::takeDrop(event);
    if (!paths.isEmpty()) m_onDropPaths(paths);
}

} // namespace borealith::shell
