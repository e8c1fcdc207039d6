/*
 * Builds the sidebar's sections and rows from the inputs, reusing one node per key, and turns
 * counts and notes into badge and spoken text. rebuild fetches nodes through take, links them with
 * adopt and then replaces m_roots; lookups walk those roots, except cachedNode, which reads the
 * cache. The cache owns the nodes, while m_roots, children and parent hold plain pointers. Nodes
 * are rewritten in place, so a caller that compares old with new must copy what it needs before
 * rebuild.
 */
#include "shell/sidebar/SidebarTree.h"

#include "l10n/AppL10n.h"

namespace borealith::shell {

namespace {

using appcore::SidebarSelection;

struct SmartFilter {
    const char* word;
    SidebarSelection selection;
    QString title;
    const char* symbol;
    // A pointer to member, so the fixed table can read its count from whichever SidebarCounts a
    // rebuild brings.
    qint64 browser::SidebarCounts::*count;
};

const std::vector<SmartFilter>& smartFilters()
{
    static const std::vector<SmartFilter> filters{
        {"raw", SidebarSelection::raw(), L10N_KEY("RAW"), "camera.aperture", &browser::SidebarCounts::raw},
        {"favorites", SidebarSelection::favorites(), L10N_KEY("收藏"), "star", &browser::SidebarCounts::favorites},
        {"framed", SidebarSelection::framed(), L10N_KEY("已导出边框"), "square.on.square",
         &browser::SidebarCounts::framed},
    };
    return filters;
}

QString directoryKey(const QUuid& id)
{
    // The prefix keeps folder keys apart from the "sample." and "item." ones. A node's identity
    // hangs on its key, so the id must be spelled the same way every time.
    return QStringLiteral("dir.") + id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

// Returns the node for the key, made on first use, with its data overwritten and its links
// cleared. A key may be taken once per rebuild: a second take hands back the same node and wipes
// what the first one filled in. spokenTitle is left alone; rebuild sets it for the library section
// each time.
SidebarNode* SidebarTree::take(const QString& key, SidebarNode::Kind kind, QString title, QString symbol)
{
    auto& slot = m_cache[key];
    // The new node gets a copy of kind, because the original is still needed for the move below.
    if (!slot) slot = std::make_unique<SidebarNode>(key, kind);
    SidebarNode* node = slot.get();
    node->kind = std::move(kind);
    node->title = std::move(title);
    node->symbol = std::move(symbol);
    node->count.reset();
    node->note.reset();
    node->children.clear();
    node->parent = nullptr;
    return node;
}

SidebarNode* SidebarTree::directoryNode(const SidebarTreeInputs::Directory& entry, l10n::AppLanguage language)
{
    const library::PhotoDirectory& folder = entry.directory;
    SidebarNode* node =
        take(directoryKey(folder.id), SidebarNode::Item{SidebarSelection::directory(folder.id)}, folder.name,
             entry.isReachable ? QStringLiteral("folder") : QStringLiteral("externaldrive.badge.xmark"));
    // take cleared both fields, so exactly one of count and note is set afterwards.
    if (entry.isReachable)
        node->count = folder.photoCount;
    else
        node->note = l10n::AppL10n::string(QStringLiteral("未连接"), language);
    return node;
}

SidebarNode* SidebarTree::sampleNode(const library::SampleCollection& collection, l10n::AppLanguage language)
{
    SidebarNode* node =
        take(QStringLiteral("sample.") + collection.id, SidebarNode::Item{SidebarSelection::sample(collection.id)},
             collection.localizedTitle(language), collection.symbol);
    node->count = qint64(collection.photoURLs.size());
    return node;
}

void SidebarTree::rebuild(const SidebarTreeInputs& inputs)
{
    const auto language = inputs.language;
    const auto tr = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    const auto section = [&](const char* key, const QString& title, bool hasMenu) {
        // The library section passes an empty title, which stays empty instead of being looked up.
        const QString text = title.isEmpty() ? QString() : tr(title);
        return take(QString::fromUtf8(key), SidebarNode::Section{text, hasMenu}, text, QString());
    };
    const auto adopt = [](SidebarNode* parent, SidebarNode* child) {
        child->parent = parent;
        parent->children.push_back(child);
    };

    SidebarNode* library = section("section.library", QString(), false);
    library->spokenTitle = tr(L10N_KEY("图库")); // its header shows no title, a reader still needs one
    SidebarNode* all = take(QStringLiteral("item.all"), SidebarNode::Item{SidebarSelection::all()},
                            tr(L10N_KEY("全部照片")), QStringLiteral("square.grid.2x2"));
    all->count = inputs.counts.all;
    adopt(library, all);

    SidebarNode* folders = section("section.directories", L10N_KEY("目录"), true);
    for (const auto& entry : inputs.directories) adopt(folders, directoryNode(entry, language));
    // Unlike the samples, this section stays in the list when it is empty, and its header menu
    // with it.
    if (inputs.directories.empty()) {
        const QString text = tr(L10N_KEY("尚未添加目录"));
        adopt(folders,
              take(QStringLiteral("placeholder.directories"), SidebarNode::Placeholder{text}, text, QString()));
    }

    SidebarNode* samples = section("section.samples", L10N_KEY("示例合集"), false);
    for (const auto& collection : inputs.samples) adopt(samples, sampleNode(collection, language));

    SidebarNode* smart = section("section.smart", L10N_KEY("智能筛选"), false);
    for (const SmartFilter& filter : smartFilters()) {
        SidebarNode* node =
            take(QStringLiteral("item.") + QLatin1String(filter.word), SidebarNode::Item{filter.selection},
                 tr(filter.title), QString::fromLatin1(filter.symbol));
        node->count = inputs.counts.*filter.count;
        adopt(smart, node);
    }

    m_roots = {library, folders};
    // Without samples the section is left out of the roots, but its node stays in the cache, where
    // cachedNode still finds it.
    if (!samples->children.empty()) m_roots.push_back(samples);
    m_roots.push_back(smart);
}

std::vector<SidebarNode*> SidebarTree::allItemNodes() const
{
    std::vector<SidebarNode*> nodes;
    // One level is enough, since rows have no children of their own. A placeholder row is included
    // too; itemNode passes over it because its selection() is null.
    for (SidebarNode* root : m_roots) nodes.insert(nodes.end(), root->children.begin(), root->children.end());
    return nodes;
}

SidebarNode* SidebarTree::itemNode(const appcore::SidebarSelection& selection) const
{
    for (SidebarNode* node : allItemNodes())
        if (const auto* own = node->selection(); own && *own == selection) return node;
    return nullptr;
}

SidebarNode* SidebarTree::cachedNode(const QString& key) const
{
    const auto found = m_cache.find(key);
    return found == m_cache.end() ? nullptr : found->second.get();
}

QString sidebarAccessibilityIdentifier(const appcore::SidebarSelection& selection, const QString& title)
{
    using Kind = appcore::SidebarSelection::Kind;
    switch (selection.kind()) {
    case Kind::directory: return QStringLiteral("sidebar-directory-") + title;
    case Kind::sample: return QStringLiteral("sidebar-sample-") + selection.sampleID();
    case Kind::all: return QStringLiteral("sidebar-filter-all");
    case Kind::raw: return QStringLiteral("sidebar-filter-raw");
    case Kind::favorites: return QStringLiteral("sidebar-filter-favorites");
    case Kind::framed: return QStringLiteral("sidebar-filter-framed");
    }
    // The switch has no default, so a compiler can point out an unhandled Kind; this return covers
    // values outside the enumerators.
    return {};
}

QString sidebarAccessibleLabel(const SidebarNode& node)
{
    if (node.note) return node.title + QStringLiteral(", ") + *node.note;
    // A count of 0 is spoken although the badge hides it: "RAW" with 0 reads "RAW, 0".
    if (node.count) return node.title + QStringLiteral(", ") + QString::number(*node.count);
    return node.title;
}

std::optional<QString> sidebarBadgeText(std::optional<qint64> count, const std::optional<QString>& note,
                                        const QLocale& locale)
{
    // A note wins over the count. Otherwise 1234 becomes "1,234" in a US English locale, and 0 or
    // a missing count gives no badge.
    if (note) return *note;
    if (!count || *count == 0) return std::nullopt;
    return locale.toString(*count);
}

} // namespace borealith::shell
