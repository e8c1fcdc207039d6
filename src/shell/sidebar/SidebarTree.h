#pragma once

// The tree behind the sidebar: four sections, in this order, each with its rows:
//
//   (untitled)  全部照片
//   目录        one row per library folder, or "尚未添加目录" when there is none (a menu button)
//   示例合集    one row per visible sample collection (left out when there is none)
//   智能筛选    RAW, 收藏, 已导出边框
//
// rebuild() computes every node anew from its inputs, reusing the node of each key it has seen
// before (nodes are never dropped, so a folder or collection that comes back gets its old node).
//
//   tree.rebuild(inputs);
//   for (SidebarNode* section : tree.roots()) …
//   const SidebarNode* row = tree.itemNode(model.selection());
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "appcore/SidebarSelection.h"
#include "browser/model/SidebarCounts.h"
#include "library/PhotoDirectory.h"
#include "library/SampleCollectionCatalog.h"
#include "shell/sidebar/SidebarNode.h"

#include <QLocale>

#include <map>
#include <memory>
#include <vector>

namespace borealith::shell {

struct SidebarTreeInputs {
    struct Directory {
        library::PhotoDirectory directory;
        bool isReachable = true;
    };
    l10n::AppLanguage language = l10n::AppLanguage::english;
    browser::SidebarCounts counts;
    std::vector<Directory> directories; // in the library's order
    std::vector<library::SampleCollection> samples; // the visible ones, in catalogue order
};

class SidebarTree {
public:
    void rebuild(const SidebarTreeInputs& inputs);

    const std::vector<SidebarNode*>& roots() const { return m_roots; }
    // The rows below the section headers, section by section: items and the placeholder.
    std::vector<SidebarNode*> allItemNodes() const;
    // The first item row that stands for `selection`, none when the tree has no such row.
    SidebarNode* itemNode(const appcore::SidebarSelection& selection) const;
    // The node cached under `key` (also one no longer in the tree), else null.
    SidebarNode* cachedNode(const QString& key) const;

private:
    SidebarNode* take(const QString& key, SidebarNode::Kind kind, QString title, QString symbol);
    SidebarNode* directoryNode(const SidebarTreeInputs::Directory& entry, l10n::AppLanguage language);
    SidebarNode* sampleNode(const library::SampleCollection& collection, l10n::AppLanguage language);

    std::vector<SidebarNode*> m_roots;
    std::map<QString, std::unique_ptr<SidebarNode>> m_cache;
};

// The accessibility identifier of an item row: "sidebar-directory-" and the folder's name,
// "sidebar-sample-" and the collection id, or "sidebar-filter-" and all, raw, favorites, framed.
QString sidebarAccessibilityIdentifier(const appcore::SidebarSelection& selection, const QString& title);
// What an item row reads to assistive technology: its title, then ", " and the note, or ", "
// and the count in plain digits; the title alone without either.
QString sidebarAccessibleLabel(const SidebarNode& node);
// The badge's text: the note; else the count with the locale's grouping separators; none (a
// hidden badge) without a note and with no count or a count of 0.
std::optional<QString> sidebarBadgeText(std::optional<qint64> count, const std::optional<QString>& note,
                                        const QLocale& locale);

} // namespace borealith::shell
