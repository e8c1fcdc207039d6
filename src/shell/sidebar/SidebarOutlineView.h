#pragma once

// The sidebar's list: section headers with their rows, no disclosure triangles, a rounded
// selection that never takes the accent colour, a context menu per row and drops of files and
// folders anywhere on it.
//
//   outline->setMenuProvider([this](const QModelIndex& row) { return contextMenu(row); });
//   outline->setOnDropPaths([this](const QStringList& paths) { model->importItems(paths); });
//
// A right click asks the provider for the row under the pointer without selecting it; below the
// last row there is no menu. Drops take local files and folders only; a drop without one imports
// nothing. Main thread only.

#include <QTreeView>

#include <functional>
#include <memory>

class QMenu;

namespace borealith::shell {

class SidebarOutlineView : public QTreeView {
    Q_OBJECT
public:
    using MenuProvider = std::function<std::unique_ptr<QMenu>(const QModelIndex&)>;

    explicit SidebarOutlineView(QWidget* parent = nullptr);

    void setMenuProvider(MenuProvider provider) { m_menuProvider = std::move(provider); }
    void setOnDropPaths(std::function<void(const QStringList&)> onDrop) { m_onDropPaths = std::move(onDrop); }
    // Runs after the rows moved: laid out again, scrolled or resized.
    void setOnRowsMoved(std::function<void()> onRowsMoved) { m_onRowsMoved = std::move(onRowsMoved); }

    // The menu a right click at `position` (viewport coordinates) shows; null for none.
    std::unique_ptr<QMenu> menuAt(const QPoint& position) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    MenuProvider m_menuProvider;
    std::function<void(const QStringList&)> m_onDropPaths;
    std::function<void()> m_onRowsMoved;
};

} // namespace borealith::shell
