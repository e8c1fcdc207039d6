// Each choice the window shows is kept once: made from the menu bar, a footer or header menu, the
// palette, the keys or the photos themselves, it is shown the same by every control that shows
// it, and the next launch starts with it.
#include "shell/MenuDescription.h"
#include "shell/WindowFixture.h"

#include "browser/LibraryBrowserView.h"
#include "browser/chrome/LibraryFooterView.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/chrome/ModeSwitcher.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/model/GridPreferences.h"
#include "framing/FramingSession.h"
#include "framing/inspector/ExportSection.h"
#include "library/PhotoLibraryStore.h"
#include "ui/controls/ChromeButton.h"
#include "ui/commands/CommandActions.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QWheelEvent>

using namespace borealith;
using borealith::testing::describe;
using library::PhotoGridDensity;

namespace {

class WindowChoicesTest : public borealith::testing::WindowTest {
protected:
    browser::LibraryBrowserView& browserView() const { return *content().browser(); }
    browser::GridBrowserView& grid() const { return *browserView().grid(); }

    // The menu bar's items of a group of commands that are ticked now.
    QStringList tickedInMenuBar(const QStringList& ids) const
    {
        shell->commandActions().refresh();
        QStringList ticked;
        for (const QString& id : ids)
            if (QAction* action = shell->commandActions().action(id); action && action->isChecked()) ticked << id;
        return ticked;
    }
    // The rows of a chrome button's menu that are ticked.
    static QStringList tickedIn(ui::ChromeButton* button)
    {
        QMenu* menu = button->openMenu();
        EXPECT_NE(menu, nullptr);
        QStringList ticked;
        if (!menu) return ticked;
        for (const QString& row : describe(*menu))
            if (row.endsWith(QStringLiteral(" ✓"))) ticked << row.chopped(2);
        menu->close();
        return ticked;
    }
    void choose(ui::ChromeButton* button, const QString& title) const
    {
        QMenu* menu = button->openMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            if (item->text() != title) continue;
            item->trigger();
            menu->close();
            settle();
            return;
        }
        ADD_FAILURE() << "no item " << title.toStdString();
    }
};

const QStringList densities{"density-compact", "density-comfortable", "density-large"};

} // namespace

// View › Thumbnail Size, the footer's zoom menu, the wheel and the pinch change one row height:
// the menu bar ticks what the grid shows at start, after each change and after a relaunch.
TEST_F(WindowChoicesTest, TheThumbnailSizeIsTheGridsRowHeightEverywhere)
{
    ui::ChromeButton* zoom = browserView().footer()->zoomButton();
    EXPECT_EQ(grid().layout().rowHeight, 200);
    EXPECT_EQ(tickedInMenuBar(densities), QStringList{"density-comfortable"});
    EXPECT_EQ(tickedIn(zoom), QStringList{"中"});

    choose(zoom, QStringLiteral("小"));
    EXPECT_EQ(grid().layout().rowHeight, 140);
    EXPECT_EQ(tickedInMenuBar(densities), QStringList{"density-compact"});

    shell->commandActions().action(QStringLiteral("density-large"))->trigger();
    settle();
    EXPECT_EQ(grid().layout().rowHeight, 300);
    EXPECT_EQ(tickedIn(zoom), QStringList{"大"});

    // Ctrl and the wheel zoom between the sizes: none is ticked.
    QWheelEvent wheel(QPointF(300, 300), grid().mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid().viewport(), &wheel);
    settle();
    EXPECT_GT(grid().layout().rowHeight, 300);
    EXPECT_TRUE(tickedInMenuBar(densities).isEmpty());
    EXPECT_TRUE(tickedIn(zoom).isEmpty());

    shell->commandActions().action(QStringLiteral("density-comfortable"))->trigger();
    settle();
    relaunch();
    EXPECT_EQ(shell->content()->browser()->grid()->layout().rowHeight, 200);
    EXPECT_EQ(tickedInMenuBar(densities), QStringList{"density-comfortable"});
    shell->commandActions().action(QStringLiteral("density-large"))->trigger();
    settle();
    relaunch();
    EXPECT_EQ(shell->content()->browser()->grid()->layout().rowHeight, 300);
    EXPECT_EQ(tickedInMenuBar(densities), QStringList{"density-large"});
    EXPECT_EQ(tickedIn(shell->content()->browser()->footer()->zoomButton()), QStringList{"大"});
}

// The display mode is set by one command whichever control sets it (the header's switcher, the
// menu bar, the palette, the keys); the switcher and the menu bar show it alike, and the next
// launch opens in it.
TEST_F(WindowChoicesTest, TheDisplayModeIsOneCommandFromEveryControl)
{
    using browser::LibraryDisplayMode;
    const QStringList modes{"mode-grid", "mode-canvas", "mode-infinity"};
    const auto shownAs = [&](LibraryDisplayMode mode, const char* id) {
        EXPECT_EQ(library().displayMode(), mode);
        EXPECT_EQ(browserView().header()->modeSwitcher()->selectedMode(), mode);
        EXPECT_EQ(tickedInMenuBar(modes), QStringList{QString::fromLatin1(id)});
    };
    shownAs(LibraryDisplayMode::grid, "mode-grid");

    // The stage is left first, from whichever control: the switcher's press runs the command.
    openStage();
    settle();
    ASSERT_TRUE(content().stage().isOpen());
    browserView().header()->modeSwitcher()->onSelect(LibraryDisplayMode::canvas);
    settle();
    EXPECT_FALSE(content().stage().isOpen());
    shownAs(LibraryDisplayMode::canvas, "mode-canvas");

    QTest::mouseClick(browserView().header()->modeSwitcher()->segment(LibraryDisplayMode::grid), Qt::LeftButton);
    settle();
    shownAs(LibraryDisplayMode::grid, "mode-grid");
    press(Qt::CTRL | Qt::Key_3);
    shownAs(LibraryDisplayMode::infinity, "mode-infinity");
    runPaletteCommand(QStringLiteral("mode-canvas"));
    settle();
    shownAs(LibraryDisplayMode::canvas, "mode-canvas");
    shell->commandActions().action(QStringLiteral("mode-infinity"))->trigger();
    settle();
    shownAs(LibraryDisplayMode::infinity, "mode-infinity");

    relaunch();
    shownAs(LibraryDisplayMode::infinity, "mode-infinity");
}

// The sort order is the library's: chosen from the menu bar, the footer or the palette it is
// ticked alike in the menu bar and the footer, and the next launch sorts by it.
TEST_F(WindowChoicesTest, TheSortOrderIsTheLibrarysEverywhere)
{
    const QStringList orders{"sort-captureDateDescending", "sort-captureDateAscending", "sort-filenameAscending",
                             "sort-filenameDescending"};
    ui::ChromeButton* sort = browserView().footer()->sortButton();
    EXPECT_EQ(tickedInMenuBar(orders), QStringList{"sort-captureDateDescending"});
    EXPECT_EQ(tickedIn(sort), QStringList{"拍摄时间 · 新到旧"});

    choose(sort, QStringLiteral("文件名 · A–Z"));
    EXPECT_EQ(library().sortOrder(), library::PhotoSortOrder::filenameAscending);
    EXPECT_EQ(tickedInMenuBar(orders), QStringList{"sort-filenameAscending"});

    runPaletteCommand(QStringLiteral("sort-filenameDescending"));
    settle();
    EXPECT_EQ(tickedIn(sort), QStringList{"文件名 · Z–A"});
    EXPECT_EQ(tickedInMenuBar(orders), QStringList{"sort-filenameDescending"});

    // A shuffle is no order: nothing is ticked until one is chosen again.
    library().shufflePhotos();
    settle();
    EXPECT_TRUE(tickedInMenuBar(orders).isEmpty());
    EXPECT_TRUE(tickedIn(sort).isEmpty());
    shell->commandActions().action(QStringLiteral("sort-filenameDescending"))->trigger();
    settle();
    EXPECT_TRUE(library().shuffleRanks().isEmpty());
    EXPECT_EQ(tickedIn(sort), QStringList{"文件名 · Z–A"});

    relaunch();
    EXPECT_EQ(tickedInMenuBar(orders), QStringList{"sort-filenameDescending"});
    EXPECT_EQ(tickedIn(shell->content()->browser()->footer()->sortButton()), QStringList{"文件名 · Z–A"});
}

// The grid's layout style chosen in the footer is the one the next launch lays the photos out in.
TEST_F(WindowChoicesTest, TheLayoutStyleIsKeptForTheNextLaunch)
{
    ui::ChromeButton* layout = browserView().footer()->layoutButton();
    EXPECT_EQ(tickedIn(layout), QStringList{"等高行"});
    choose(layout, QStringLiteral("瀑布流"));
    EXPECT_EQ(grid().layout().style, browser::GridLayoutStyle::waterfall);
    relaunch();
    EXPECT_EQ(shell->content()->browser()->grid()->layout().style, browser::GridLayoutStyle::waterfall);
    EXPECT_EQ(tickedIn(shell->content()->browser()->footer()->layoutButton()), QStringList{"瀑布流"});
}

// Settings › Library › rebuilding the index of the folder on show reads every photo again; an
// open framing session still finds its photo, and its export summary keeps the output's size.
TEST_F(WindowChoicesTest, AnIndexRebuildKeepsTheFramedPhotosOutputSize)
{
    QImage preview(1234, 926, QImage::Format_RGB32);
    preview.fill(Qt::gray);
    services->renderer.previews[photos[0]] = preview;
    startFraming();
    const std::shared_ptr<framing::FramingSession> session = library().framing();
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->outputPixelSize().has_value(); }, 5000));
    const QString summary = framing::inspector::outputSummary(*session, l10n::AppLanguage::simplifiedChinese);
    ASSERT_TRUE(summary.contains(QStringLiteral(" px")));

    borealith::testing::run(store->rebuildCurrentDirectoryIndex());
    waitForLibrary();
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("当前目录索引已重建。"));
    EXPECT_EQ(framing::inspector::outputSummary(*session, l10n::AppLanguage::simplifiedChinese), summary);
    EXPECT_EQ(library().stagePhotoID(), photos[0]);
}
