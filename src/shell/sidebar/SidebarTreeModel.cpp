/*
 * Exposes the tree's nodes to Qt item views without copying them. Each index carries a raw node
 * pointer, so rows, parents and data are read straight from the tree that the controller rebuilds.
 * The tree keeps its nodes for its whole life, which keeps those pointers usable across rebuilds;
 * row numbers are not, so reload() resets the model after each one.
 */
#include "shell/sidebar/SidebarTreeModel.h"

#include <QSize>

namespace borealith::shell {

SidebarTreeModel::SidebarTreeModel(const SidebarTree& tree, QObject* parent) : QAbstractItemModel(parent), m_tree(tree)
{}

void SidebarTreeModel::reload(const QLocale& locale)
{
    beginResetModel();
    m_locale = locale;
    endResetModel();
}

SidebarNode* SidebarTreeModel::nodeAt(const QModelIndex& index)
{
    return index.isValid() ? static_cast<SidebarNode*>(index.internalPointer()) : nullptr;
}

// Searches the node's siblings for its row, taking the tree's roots as the siblings of a node
// without a parent. A node that is cached but no longer listed there gives an invalid index, as
// null does.
QModelIndex SidebarTreeModel::indexOf(const SidebarNode* node) const
{
    if (!node) return {};
    const auto& siblings = node->parent ? node->parent->children : m_tree.roots();
    for (std::size_t row = 0; row < siblings.size(); ++row)
        if (siblings[row] == node) return createIndex(int(row), 0, const_cast<SidebarNode*>(node));
    return {};
}

int SidebarTreeModel::rowHeight(const SidebarNode& node)
{
    if (const auto* section = node.section()) return section->title.isEmpty() ? 6 : 30;
    return 33;
}

QModelIndex SidebarTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0) return {};
    const SidebarNode* parentNode = nodeAt(parent);
    const auto& children = parentNode ? parentNode->children : m_tree.roots();
    if (row >= int(children.size())) return {};
    return createIndex(row, 0, children[std::size_t(row)]);
}

QModelIndex SidebarTreeModel::parent(const QModelIndex& child) const
{
    const SidebarNode* node = nodeAt(child);
    // For a top-level node the parent is null, which indexOf() turns into the invalid index Qt
    // expects there.
    return node ? indexOf(node->parent) : QModelIndex();
}

int SidebarTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, in keeping with index().
    if (parent.column() > 0) return 0;
    const SidebarNode* node = nodeAt(parent);
    return int(node ? node->children.size() : m_tree.roots().size());
}

int SidebarTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant SidebarTreeModel::data(const QModelIndex& index, int role) const
{
    const SidebarNode* node = nodeAt(index);
    if (!node) return {};
    switch (role) {
    case Qt::DisplayRole: return node->title;
    case Qt::AccessibleTextRole:
        // The untitled section has no text to read out, so its spoken title stands in.
        if (node->isItem()) return sidebarAccessibleLabel(*node);
        return node->title.isEmpty() ? node->spokenTitle : node->title;
    case Qt::SizeHintRole: return QSize(0, rowHeight(*node));
    case SymbolRole: return node->symbol;
    case BadgeRole: {
        const auto text = sidebarBadgeText(node->count, node->note, m_locale);
        return text ? QVariant(*text) : QVariant();
    }
    case IdentifierRole:
        return node->selection() ? sidebarAccessibilityIdentifier(*node->selection(), node->title) : QString();
    case HasNoteRole: return node->note.has_value();
    default: return {};
    }
}

Qt::ItemFlags SidebarTreeModel::flags(const QModelIndex& index) const
{
    const SidebarNode* node = nodeAt(index);
    // An invalid index stands for the empty area of the list, which takes drops just as the rows
    // do.
    if (!node) return Qt::ItemIsDropEnabled;
    if (node->isItem()) return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
}

} // namespace borealith::shell
