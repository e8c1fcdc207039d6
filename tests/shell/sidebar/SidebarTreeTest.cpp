/*
 * Checks how folders, samples, counts and a language become the sidebar's sections and rows,
 * without a window or a model. Each tree test fills a SidebarTreeInputs, hands it to rebuild and
 * reads the result from the roots or through itemNode. Changing the inputs does nothing to the
 * tree until rebuild is called again. The last tests cover the free functions that write a row's
 * badge and its accessibility identifier.
 */
#include "shell/sidebar/SidebarTree.h"

#include "l10n/AppL10n.h"
#include "l10n/CountText.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace borealith;
using namespace borealith::shell;
using appcore::SidebarSelection;

namespace {

// Each call draws a new random id, so two folders of the same name are different folders. A test
// about one folder over several rebuilds has to keep the value or its id. The path is just text;
// nothing is created on disk.
library::PhotoDirectory folder(const QString& name, qint64 count)
{
    return library::PhotoDirectory{QUuid::createUuid(), name, "/photos/" + name, {}, count};
}

// The id serves as the title too, so the rows expected below read "coast".
library::SampleCollection sample(const QString& id, int photos)
{
    library::SampleCollection collection;
    collection.id = id;
    collection.title = id;
    collection.symbol = QStringLiteral("leaf");
    // Sets the number of photos; the entries themselves stay empty.
    collection.photoURLs.resize(std::size_t(photos));
    return collection;
}

// Flattens the tree's two levels into one list, with section titles in brackets. The first section
// has no title and reads "[]".
QStringList shape(const SidebarTree& tree)
{
    QStringList rows;
    for (const SidebarNode* root : tree.roots()) {
        rows << "[" + root->title + "]";
        for (const SidebarNode* child : root->children) rows << child->title;
    }
    return rows;
}

} // namespace

// The expected list fixes the order of the sections as well as that of the rows inside them.
TEST(SidebarTree, SectionsAndRowsInOrder)
{
    SidebarTree tree;
    SidebarTreeInputs inputs;
    inputs.language = l10n::AppLanguage::simplifiedChinese;
    // By position: the first number is the count of all photos (12) and the third that of the
    // favorites (3), as checked below.
    inputs.counts = {12, 2, 3, 1};
    // The flag beside a folder says whether it can be reached; false replaces its count with a
    // note.
    inputs.directories = {{folder("Trip", 10), true}, {folder("Home", 2), true}};
    inputs.samples = {sample("coast", 6)};
    tree.rebuild(inputs);
    EXPECT_EQ(shape(tree),
              (QStringList{"[]", "全部照片", "[目录]", "Trip", "Home", "[示例合集]", "coast", "[智能筛选]", "RAW",
                           "收藏", "已导出边框"}));
    EXPECT_EQ(tree.roots()[0]->children[0]->count, 12);
    // The filters are at index 3 because a sample section stands before them; without samples they
    // move up to 2.
    EXPECT_EQ(tree.roots()[3]->children[1]->count, 3);
    EXPECT_TRUE(tree.roots()[1]->section()->hasMenu);
    EXPECT_EQ(tree.roots()[3]->children[1]->key(), QStringLiteral("item.favorites"));
}

// The two empty lists are treated differently: the folders section stays and gets a placeholder
// row, while the sample section disappears with its header.
TEST(SidebarTree, WithoutFoldersAPlaceholderAndWithoutSamplesNoSampleSection)
{
    SidebarTree tree;
    SidebarTreeInputs inputs;
    inputs.language = l10n::AppLanguage::simplifiedChinese;
    tree.rebuild(inputs);
    EXPECT_EQ(shape(tree),
              (QStringList{"[]", "全部照片", "[目录]", "尚未添加目录", "[智能筛选]", "RAW", "收藏", "已导出边框"}));
    const SidebarNode* placeholder = tree.roots()[1]->children[0];
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_FALSE(placeholder->count.has_value());
}

// Nodes are compared by address. A node found once may be held across rebuilds, which update it in
// place.
TEST(SidebarTree, NodesKeepTheirIdentityAcrossRebuilds)
{
    SidebarTree tree;
    SidebarTreeInputs inputs;
    inputs.language = l10n::AppLanguage::simplifiedChinese;
    const library::PhotoDirectory trip = folder("Trip", 10);
    inputs.directories = {{trip, true}};
    inputs.samples = {sample("coast", 6)};
    tree.rebuild(inputs);
    const SidebarNode* tripNode = tree.itemNode(SidebarSelection::directory(trip.id));
    const SidebarNode* coastNode = tree.itemNode(SidebarSelection::sample("coast"));
    ASSERT_NE(tripNode, nullptr);
    // The key is built from the id, in upper case and without braces, so renaming the folder
    // leaves it as it was.
    EXPECT_EQ(tripNode->key(), "dir." + trip.id.toString(QUuid::WithoutBraces).toUpper());

    // Every sample hidden: the section leaves the tree, the node stays cached.
    inputs.samples.clear();
    // Name, count, reachability and language all change at once; the id alone stays, and that is
    // enough to get the same node back.
    inputs.directories = {{library::PhotoDirectory{trip.id, "Renamed", trip.path, {}, 11}, false}};
    inputs.language = l10n::AppLanguage::english;
    tree.rebuild(inputs);
    EXPECT_EQ(tree.roots().size(), 3u);
    EXPECT_EQ(tree.itemNode(SidebarSelection::directory(trip.id)), tripNode);
    EXPECT_EQ(tripNode->title, QStringLiteral("Renamed"));
    EXPECT_EQ(tree.itemNode(SidebarSelection::all())->title, QStringLiteral("All Photos"));

    inputs.samples = {sample("coast", 6)};
    tree.rebuild(inputs);
    // The collection passed in is a new value with the same id, and the node had left the tree in
    // between, yet its address is the old one.
    EXPECT_EQ(tree.itemNode(SidebarSelection::sample("coast")), coastNode);
}

TEST(SidebarTree, AnUnreachableFolderShowsANoteInsteadOfItsCount)
{
    SidebarTree tree;
    SidebarTreeInputs inputs;
    inputs.language = l10n::AppLanguage::simplifiedChinese;
    const library::PhotoDirectory trip = folder("Trip", 1234);
    inputs.directories = {{trip, false}};
    tree.rebuild(inputs);
    // This reference is read again after the second rebuild, which relies on the node being kept.
    const SidebarNode& node = *tree.itemNode(SidebarSelection::directory(trip.id));
    EXPECT_EQ(node.symbol, QStringLiteral("externaldrive.badge.xmark"));
    EXPECT_EQ(node.note, QStringLiteral("未连接"));
    EXPECT_FALSE(node.count.has_value());
    EXPECT_EQ(sidebarAccessibleLabel(node), QStringLiteral("Trip, 未连接"));

    inputs.directories = {{trip, true}};
    tree.rebuild(inputs);
    EXPECT_EQ(node.symbol, QStringLiteral("folder"));
    EXPECT_EQ(sidebarAccessibleLabel(node), QStringLiteral("Trip, 1234")); // plain digits for the reader
}

// A zero count gives no badge, just like a missing one, and a note is shown in both cases.
// Thousands are grouped by the locale: 1234 becomes "1,234".
TEST(SidebarTree, BadgeText)
{
    const QLocale english(QLocale::English);
    struct Case {
        std::optional<qint64> count;
        std::optional<QString> note;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {0, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
        {7, std::nullopt, QStringLiteral("7")},
        {1234, std::nullopt, QStringLiteral("1,234")},
        {0, QStringLiteral("未连接"), QStringLiteral("未连接")},
        {std::nullopt, QStringLiteral("未连接"), QStringLiteral("未连接")},
    };
    for (const Case& c : cases) EXPECT_EQ(sidebarBadgeText(c.count, c.note, english), c.text);
    // The header writes a count as the sidebar does: "10,000" in both, not "10000 photos".
    using borealith::l10n::AppLanguage;
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::simplifiedChinese}) {
        const QString header = borealith::l10n::formatCount(QStringLiteral("%lld 张"), language, 10000);
        const auto badge = sidebarBadgeText(10000, std::nullopt, borealith::l10n::AppL10n::locale(language));
        // Stops here if there is no badge, since the next line dereferences it.
        ASSERT_TRUE(badge.has_value());
        // Only the start is compared: the header goes on after the number with words that depend
        // on the language.
        EXPECT_TRUE(header.startsWith(*badge)) << header.toStdString() << " against " << badge->toStdString();
    }
}

// A folder is identified by its name, as its id is random. A sample goes by its id ("coast", not
// the title "Coast"), and the filters by fixed words that stay the same when their titles are
// translated.
TEST(SidebarTree, AccessibilityIdentifiers)
{
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(sidebarAccessibilityIdentifier(SidebarSelection::directory(id), "Trip"), "sidebar-directory-Trip");
    EXPECT_EQ(sidebarAccessibilityIdentifier(SidebarSelection::sample("coast"), "Coast"), "sidebar-sample-coast");
    EXPECT_EQ(sidebarAccessibilityIdentifier(SidebarSelection::favorites(), "收藏"), "sidebar-filter-favorites");
    EXPECT_EQ(sidebarAccessibilityIdentifier(SidebarSelection::all(), "全部照片"), "sidebar-filter-all");
}
