/*
 * Runs the sidebar's view controller as a widget of its own over the fixture's model and stores,
 * without the shell window. Changes are followed in both directions: a new folder or selection has
 * to reach the outline's current row, and a row picked in the outline has to reach the model.
 * Other tests send real clicks and drops to the widgets, or change folders on disk and ask for a
 * recheck. Where work is queued, settle() or a wait stands between the change and the check.
 */
#include "shell/ShellFixture.h"

#include "shell/sidebar/LibrarySwitcherButton.h"
#include "shell/sidebar/SidebarOutlineView.h"
#include "shell/sidebar/SidebarTreeModel.h"
#include "shell/sidebar/SidebarViewController.h"
#include "support/DropUrls.h"
#include "support/FocusRingProbe.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"
#include "ui/application/FileDrops.h"
#include "updates/UpdateIndicator.h"
#include "updates/Updater.h"

#include <QApplication>
#include <QTest>
#include <QUrl>

using namespace borealith;
using namespace borealith::shell;
using appcore::SidebarSelection;

namespace {

class SidebarTest : public borealith::testing::ShellTest {
protected:
    std::unique_ptr<SidebarViewController> sidebar;

    // Makes a model if the test has none yet. A test that needs folders from the start calls
    // makeModel and addFolder first; a second call here replaces the sidebar.
    SidebarViewController& makeSidebar()
    {
        if (!model) makeModel();
        sidebar = std::make_unique<SidebarViewController>(*model);
        return *sidebar;
    }

    // Needs makeSidebar to have run, since it looks in the sidebar's own tree.
    QModelIndex rowOf(const SidebarSelection& selection)
    {
        return sidebar->treeModel()->indexOf(sidebar->tree().itemNode(selection));
    }
};

} // namespace

// Covers both ways to a selected row: folders that were there before the sidebar was built, and
// one added while it is up.
TEST_F(SidebarTest, TheModelsSelectionIsTheSelectedRowAfterEveryRebuild)
{
    makeModel();
    addFolder("Trip", 2);
    const QUuid home = addFolder("Home", 3);
    auto& view = makeSidebar();
    settle();
    EXPECT_EQ(view.outline()->currentIndex(), rowOf(SidebarSelection::directory(home)));

    addFolder("Work", 1); // a rebuild: the new folder becomes the selection
    const QUuid work = *store->selectedDirectoryID();
    EXPECT_EQ(view.outline()->currentIndex(), rowOf(SidebarSelection::directory(work)));
    // Qt keeps the current index and the selection apart, so a rebuild could restore the one and
    // lose the other.
    EXPECT_TRUE(view.outline()->selectionModel()->isSelected(rowOf(SidebarSelection::directory(work))));
}

TEST_F(SidebarTest, PickingARowSelectsItsEntryAndHeadersAreNotSelectable)
{
    auto& view = makeSidebar();
    settle();
    // Goes through the selection model, as a click or an arrow key does. The model is checked
    // right after, with no settle(): it has to follow within the call.
    view.outline()->selectionModel()->setCurrentIndex(rowOf(SidebarSelection::raw()),
                                                      QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(model->selection(), SidebarSelection::raw());
    // Root 1 is the folders section. No folder was added, so its first child below is the
    // placeholder.
    const QModelIndex header = view.treeModel()->indexOf(view.tree().roots()[1]);
    EXPECT_FALSE(view.treeModel()->flags(header) & Qt::ItemIsSelectable);
    const QModelIndex placeholder = view.treeModel()->index(0, 0, header);
    EXPECT_TRUE(SidebarTreeModel::nodeAt(placeholder)->isPlaceholder());
    EXPECT_FALSE(view.treeModel()->flags(placeholder) & Qt::ItemIsSelectable);
    // The untitled first section is a narrow gap of 6, against 30 for a header with a title and 33
    // for the placeholder row.
    EXPECT_EQ(SidebarTreeModel::rowHeight(*view.tree().roots()[0]), 6);
    EXPECT_EQ(SidebarTreeModel::rowHeight(*view.tree().roots()[1]), 30);
    EXPECT_EQ(SidebarTreeModel::rowHeight(*SidebarTreeModel::nodeAt(placeholder)), 33);
}

// The library switcher and the sidebar's buttons show the keyboard's focus with the kit's ring.
TEST_F(SidebarTest, ItsSelfDrawnButtonsShowTheFocusRing)
{
    makeSidebar();
    sidebar->resize(240, 600);
    // Has to be shown before the buttons are gathered: in a hidden sidebar none counts as visible,
    // and the filter below would drop them.
    sidebar->show();
    QList<QAbstractButton*> buttons{sidebar->findChild<LibrarySwitcherButton*>()};
    for (auto* button : sidebar->findChildren<ui::ChromeButton*>())
        if (button->isVisible()) buttons.append(button);
    // More than two means the switcher and at least two chrome buttons, so the loop cannot pass by
    // having next to nothing to look at.
    ASSERT_GT(buttons.size(), 2);
    for (QAbstractButton* button : buttons) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->objectName().toStdString());
        // Half the minimum is enough, which leaves room for ring pixels blended with what lies
        // beneath. The accent is resolved for each button, as that is the color it paints with.
        EXPECT_GE(borealith::testing::focusRingPixels(*button, ui::Colors::accent.resolvedFor(button)),
                  borealith::testing::minimumRingPixels(*button) / 2);
    }
}

// The second call finds the sidebar hidden already and has to leave it so; a toggle would bring it
// back.
TEST_F(SidebarTest, HideOnlyHides)
{
    makeModel();
    auto& view = makeSidebar();
    view.hideSidebar();
    EXPECT_FALSE(model->isSidebarVisible());
    view.hideSidebar();
    EXPECT_FALSE(model->isSidebarVisible());
}

TEST_F(SidebarTest, UpdateIndicatorShowsPendingUpdatesAndChecksOnClick)
{
    updates::UpdaterOptions options;
    options.launchArguments = QStringList{"borealith"};
    options.testHarnessEnvironment = false;
    updates::Updater updater(updates::UpdaterConfiguration::bundled(), options);
    auto& view = makeSidebar();
    int checks = 0;
    // The callback stands for starting a check, so the test counts clicks without one being run.
    view.showUpdates(updater, [&] { ++checks; });
    view.resize(260, 600);
    view.show();
    settle();
    updates::UpdateIndicator* indicator = view.updateIndicator();
    EXPECT_FALSE(indicator->isVisible()) << "nothing pending";

    // The phase is set by hand; the indicator has to appear from the change alone.
    updater.setPhase(updates::UpdatePhase::available(QStringLiteral("2.0")));
    settle();
    ASSERT_TRUE(indicator->isVisible());
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_EQ(checks, 1);

    // An update was pending a moment ago, but a running check takes the indicator away all the
    // same.
    updater.setPhase(updates::UpdatePhase::checking());
    settle();
    EXPECT_FALSE(indicator->isVisible()) << "hidden while a check runs";
}

TEST_F(SidebarTest, DropsImportLocalFilesAndFoldersOnly)
{
    // The filter on its own first: of four URLs the two local ones remain, in the order given. The
    // web and sftp addresses are left out even though they name pictures.
    EXPECT_EQ(ui::FileDrops::localPaths({QUrl("https://example.com/a.jpg"), QUrl::fromLocalFile("/photos/Trip"),
                                         QUrl("sftp://host/b.jpg"), QUrl::fromLocalFile("/photos/c.jpg")}),
              (QStringList{"/photos/Trip", "/photos/c.jpg"}));

    makeModel();
    auto& view = makeSidebar();
    borealith::testing::writePhotos(temp.path() + "/Dropped", 2);
    view.resize(260, 500);
    view.show();
    const auto drop = [&](QList<QUrl> urls) {
        const bool accepted = borealith::testing::dropUrls(view.outline()->viewport(), urls, QPoint(40, 40));
        // An accepted drop adds its folders once their items have been sorted off the main thread.
        if (accepted) {
            // Waits for an accepted drop only; after a refused one nothing would arrive and the
            // wait would run its five seconds and fail.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !store->directories().empty(); }, 5000));
        }
        waitForLibrary();
        return accepted;
    };
    // Comes first, while the library is empty, so that any folder found afterwards could only be
    // from this drop.
    EXPECT_FALSE(drop({QUrl("https://example.com/a.jpg")}));
    EXPECT_TRUE(store->directories().empty());
    // The wait inside drop looks for any folder at all, so it suits the first accepted drop; a
    // second would find the condition met at once.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(temp.path() + "/Dropped")}));
    ASSERT_EQ(store->directories().size(), 1u);
    EXPECT_EQ(store->directories()[0].name, QStringLiteral("Dropped"));
}

// A card taken out and put back at the same place: the folder shows as not connected, then
// connected again, without a restart.
TEST_F(SidebarTest, AFolderThatComesBackIsConnectedAgain)
{
    makeModel();
    const QUuid id = addFolder("Card", 2);
    auto& view = makeSidebar();
    settle();
    // Looks the node up at each call, so every check reads the note as it is then.
    const auto note = [&] { return view.tree().itemNode(SidebarSelection::directory(id))->note; };
    EXPECT_FALSE(note());

    const QString path = temp.path() + "/Card";
    ASSERT_TRUE(QDir(path).removeRecursively());
    // Called directly instead of waiting for the sidebar to notice; the note is expected to be up
    // to date when it returns.
    view.recheckReachability();
    EXPECT_EQ(note(), QStringLiteral("未连接"));

    // Puts a folder with photos back at the same path. The library entry was never removed, so the
    // same id is connected again and no folder has to be added.
    borealith::testing::writePhotos(path, 2);
    view.recheckReachability();
    EXPECT_FALSE(note());
}
