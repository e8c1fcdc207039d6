// Each choice the window shows is kept once: made from the menu bar, a footer or header menu, the
// palette, the keys or the photos themselves, it is shown the same by every control that shows
// it, and the next launch starts with it.
#include "shell/MenuDescription.h"
#include "shell/WindowFixture.h"

#include "browser/LibraryBrowserView.h"
#include "browser/chrome/LibraryFooterView.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/model/GridPreferences.h"
#include "ui/ChromeButton.h"
#include "ui/CommandActions.h"

#include <QAction>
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
