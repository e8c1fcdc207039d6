#pragma once

// The sidebar tree as an item model for the sidebar's list: section rows at the top level with
// their rows below them. Section headers and the placeholder cannot be selected. Each rebuild of
// the tree resets the model.
//
//   model.reload(locale);             // after tree.rebuild(…)
//   auto* node = SidebarTreeModel::nodeAt(index);

#include "shell/sidebar/SidebarTree.h"

#include <QAbstractItemModel>
#include <QLocale>

namespace borealith::shell {

class SidebarTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        SymbolRole = Qt::UserRole + 1, // the row's symbol name
        BadgeRole, // the badge text, or an invalid value for a hidden badge
        IdentifierRole, // the row's accessibility identifier (item rows)
        HasNoteRole, // the row shows a note instead of a count
    };

    explicit SidebarTreeModel(const SidebarTree& tree, QObject* parent = nullptr);

    // Shows the tree as it now stands; counts are grouped as `locale` writes them.
    void reload(const QLocale& locale);

    static SidebarNode* nodeAt(const QModelIndex& index);
    QModelIndex indexOf(const SidebarNode* node) const;
    // Row heights: a titled section 30, the untitled one 6, every other row 33.
    static int rowHeight(const SidebarNode& node);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const SidebarTree& m_tree;
    QLocale m_locale;
};

} // namespace borealith::shell
