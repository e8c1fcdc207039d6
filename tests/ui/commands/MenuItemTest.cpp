/*
 * Builds a menu from a checked item, a separator and a disabled item, then reads the resulting
 * actions back in order and triggers both items to see which handler runs.
 */
#include "ui/commands/MenuItem.h"

#include <gtest/gtest.h>

#include <QMenu>

using namespace borealith::ui;

TEST(MenuItem, MenusKeepEachItemsOwnStateAndOrder)
{
    // The handlers add 1 and 10, so the sum tells who ran: 1 means the first alone, 11 would mean
    // both.
    int ran = 0;
    auto menu = makeMenu({
        (new MenuItem(
             QStringLiteral("全部照片"), [&] { ran += 1; }, /*checked*/ true))
            ->withIdentifier("menu-all"),
        MenuItem::separator(),
        new MenuItem(
            QStringLiteral("移除目录"), [&] { ran += 10; }, false, /*enabled*/ false),
    });
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("全部照片"));
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("menu-all"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isEnabled()); // stays disabled though its handler could run
    EXPECT_FALSE(actions[2]->isChecked());

    actions[0]->trigger();
    actions[2]->trigger(); // a disabled action does not fire
    EXPECT_EQ(ran, 1);
}
