/*
 * Drives the import planner over real files, folders and links in a temporary folder. Most tests
 * turn paths into candidates, turn those into a plan, and compare its directories and loose files
 * with what was laid out on disk. The folder listing and the removal of duplicate files are also
 * called directly. Paths are compared as text, so the expected ones start from the canonical root.
 */
#include "library/ImportPlanner.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace borealith::library;
using borealith::testing::TempFolder;
namespace planner = borealith::library::ImportPlanner;

namespace {

class ImportPlannerTest : public ::testing::Test {
protected:
    TempFolder scratch;
    // Initialized after `scratch`, which it reads, so the two must stay in this order. Canonical
    // because a temporary folder reached through a link would otherwise differ in text from
    // resolved paths.
    QString root = QDir(scratch.path()).canonicalPath();

    QString make(const QString& relative)
    {
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Opening for writing is enough to create the file. It stays empty, so these tests' photos
        // are recognized without image content.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QString folder(const QString& relative)
    {
        QDir().mkpath(root + QLatin1Char('/') + relative);
        return root + QLatin1Char('/') + relative;
    }
    planner::Plan planOf(const std::vector<QString>& paths) { return planner::plan(planner::candidates(paths)); }
    QStringList names(const std::vector<QString>& paths)
    {
        QStringList out;
        // Cuts the root and the slash after it: with root "/tmp/x" (6 characters),
        // "/tmp/x/d/a.jpg" loses 7 and becomes "d/a.jpg". Holds only for paths below the root.
        for (const QString& p : paths) out << p.mid(root.size() + 1);
        return out;
    }
};

} // namespace

TEST_F(ImportPlannerTest, NestedFoldersAndCoveredFilesMergeIntoTheOuterFolder)
{
    make(QStringLiteral("trip/a.jpg"));
    make(QStringLiteral("trip/day2/b.ARW"));
    // The inner folder is named before the outer one, so merging can't depend on the outer folder
    // coming first.
    const auto p = planOf(
        {folder(QStringLiteral("trip/day2")), folder(QStringLiteral("trip")), root + QStringLiteral("/trip/a.jpg")});
    ASSERT_EQ(p.directories.size(), 1u);
    EXPECT_EQ(p.directories[0].path, root + QStringLiteral("/trip"));
    EXPECT_EQ(names(p.directories[0].photoFiles), (QStringList{"trip/a.jpg", "trip/day2/b.ARW"}));
    EXPECT_TRUE(p.looseFiles.empty());
}

TEST_F(ImportPlannerTest, OneFolderBySeveralSpellingsIsPlannedOnce)
{
    make(QStringLiteral("shots/a.jpg"));
    QFile::link(root + QStringLiteral("/shots"), root + QStringLiteral("/alias"));
    const auto p =
        planOf({root + QStringLiteral("/shots"), root + QStringLiteral("/shots/"), root + QStringLiteral("/alias")});
    ASSERT_EQ(p.directories.size(), 1u);
    // The link is reported under its target's path, not as "/alias".
    EXPECT_EQ(p.directories[0].path, root + QStringLiteral("/shots"));
}

TEST_F(ImportPlannerTest, FoldersComeInCaseFoldedOrder)
{
    for (const char* name : {"gamma", "Beta", "alpha"}) folder(QString::fromLatin1(name));
    // Passed in the reverse of the expected order, so keeping the input order would fail.
    const auto p = planOf({root + "/gamma", root + "/Beta", root + "/alpha"});
    QStringList order;
    for (const auto& d : p.directories) order << d.path.mid(root.size() + 1);
    // A comparison by character code would put "Beta" first, as 'B' comes before 'a'.
    EXPECT_EQ(order, (QStringList{"alpha", "Beta", "gamma"}));
}

TEST_F(ImportPlannerTest, OnlySupportedFilesAreTaken)
{
    const auto p = planOf({make(QStringLiteral("A.JPG")), make(QStringLiteral("b.Heif")),
                           make(QStringLiteral("notes.txt")), make(QStringLiteral("README"))});
    EXPECT_TRUE(p.directories.empty());
    EXPECT_EQ(names(p.looseFiles), (QStringList{"A.JPG", "b.Heif"}));
    // Both files exist by now, created above, so they are refused for their names and not for
    // being absent.
    EXPECT_TRUE(planOf({root + QStringLiteral("/notes.txt"), root + QStringLiteral("/README")}).isEmpty());
}

TEST_F(ImportPlannerTest, MissingItemsAreDroppedUnlessWrittenAsFolders)
{
    EXPECT_TRUE(planner::candidates({root + QStringLiteral("/ghost.jpg")}).empty());
    // Nothing named "ghost" exists; the trailing slash alone makes this a directory candidate.
    const auto c = planner::candidates({root + QStringLiteral("/ghost/")});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].kind, planner::CandidateKind::directory);
    const auto p = planner::plan(c);
    ASSERT_EQ(p.directories.size(), 1u);
    EXPECT_TRUE(p.directories[0].photoFiles.empty());
}

TEST_F(ImportPlannerTest, EmptyFoldersArePlannedAllTheSame)
{
    // The folder holds a file but no photo, which must not remove it from the plan.
    make(QStringLiteral("empty/readme.txt"));
    const auto p = planOf({root + QStringLiteral("/empty")});
    ASSERT_EQ(p.directories.size(), 1u);
    EXPECT_TRUE(p.directories[0].photoFiles.empty());
}

TEST_F(ImportPlannerTest, HiddenEntriesAndOutsideLinksAreSkipped)
{
    make(QStringLiteral("lib/visible.jpg"));
    make(QStringLiteral("lib/.hidden.jpg"));
    make(QStringLiteral("lib/.cache/inside.jpg"));
    const QString outside = make(QStringLiteral("outside.jpg"));
    QFile::link(outside, root + QStringLiteral("/lib/link-out.jpg"));
    QFile::link(root + QStringLiteral("/lib/visible.jpg"), root + QStringLiteral("/lib/link-in.jpg"));
    // A link back to the folder being walked: following it would come round to the same files
    // again and again.
    QFile::link(root + QStringLiteral("/lib"), root + QStringLiteral("/lib/loop"));
    const auto p = planOf({root + QStringLiteral("/lib")});
    ASSERT_EQ(p.directories.size(), 1u);
    // "link-in.jpg" leads to a photo already in the folder, so that photo is expected once, under
    // its real name.
    EXPECT_EQ(names(p.directories[0].photoFiles), QStringList{"lib/visible.jpg"});

    // Hidden files are left out of a folder's listing only; one that is named directly is taken.
    const auto direct = planOf({root + QStringLiteral("/lib/.hidden.jpg")});
    EXPECT_EQ(names(direct.looseFiles), QStringList{"lib/.hidden.jpg"});
}

TEST_F(ImportPlannerTest, FoldedPathOrderIsPlainTextWithoutNumbers)
{
    for (const char* name : {"IMG_2.jpg", "IMG_10.jpg", "élan.jpg", "Élan.jpg", "elan.jpg", "zed.jpg"})
        make(QStringLiteral("f/") + QString::fromUtf8(name));
    const auto files = planner::photoFiles(root + QStringLiteral("/f"));
    // Accents are folded, so "élan" sorts among the e's and not after "zed". Digits compare one by
    // one: "IMG_10" precedes "IMG_2" because '1' is less than '2'. Of the two accented names, the
    // capital comes first.
    EXPECT_EQ(names(files),
              (QStringList{"f/elan.jpg", "f/Élan.jpg", "f/élan.jpg", "f/IMG_10.jpg", "f/IMG_2.jpg", "f/zed.jpg"}));
}

TEST_F(ImportPlannerTest, CancellationReturnsWhatWasFound)
{
    for (int i = 0; i < 50; ++i) make(QStringLiteral("big/%1.jpg").arg(i));
    make(QStringLiteral("later/x.jpg"));
    borealith::platform::CancellationToken token;
    token.cancel();
    const auto p = planner::plan(planner::candidates({root + "/big", root + "/later"}), token);
    // The token is cancelled before planning starts, yet both folders stay in the plan; only their
    // photo lists are empty.
    ASSERT_EQ(p.directories.size(), 2u);
    EXPECT_TRUE(p.directories[0].photoFiles.empty());
    EXPECT_TRUE(p.directories[1].photoFiles.empty());
}

TEST_F(ImportPlannerTest, DistinctFilesKeepTheFirstOfEachPlace)
{
    const QString a = make(QStringLiteral("d/a.jpg"));
    const QString b = make(QStringLiteral("b.jpg"));
    // Four entries name two files: `a` is in the folder's list and among the loose files, and
    // "/d/../b.jpg" is `b` again. The folder's files come first in the result, then the loose
    // ones.
    const auto distinct = planner::distinctFiles({{root + "/d", {a}}}, {b, a, root + QStringLiteral("/d/../b.jpg")});
    EXPECT_EQ(names(distinct), (QStringList{"d/a.jpg", "b.jpg"}));
}
