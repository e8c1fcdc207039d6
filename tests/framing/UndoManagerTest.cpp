// The undo manager's stacks: a handler's registration becomes the opposite step, a new edit
// clears the redo history, and one target's steps can be taken off.

#include "framing/UndoManager.h"

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

// A value with undo: each set registers the step that sets the old value back.
struct Counter {
    UndoManager& manager;
    int value = 0;

    void set(int newValue)
    {
        const int old = value;
        value = newValue;
        manager.registerUndo(this, [this, old] { set(old); });
        manager.setActionName(QStringLiteral("set %1").arg(old));
    }
};

TEST(UndoManagerTest, UndoRegistersRedoAndRedoRegistersUndo)
{
    UndoManager manager;
    Counter counter{manager};
    counter.set(1);
    counter.set(2);
    EXPECT_EQ(manager.undoActionName(), QStringLiteral("set 1"));

    manager.undo();
    EXPECT_EQ(counter.value, 1);
    EXPECT_EQ(manager.undoCount(), 1);
    EXPECT_EQ(manager.redoCount(), 1);
    EXPECT_EQ(manager.redoActionName(), QStringLiteral("set 2"));

    manager.redo();
    EXPECT_EQ(counter.value, 2);
    EXPECT_EQ(manager.undoCount(), 2);
    EXPECT_FALSE(manager.canRedo());

    manager.undo();
    manager.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(manager.redoCount(), 2);
    counter.set(5); // a new edit: the redo history is gone
    EXPECT_FALSE(manager.canRedo());
    EXPECT_EQ(manager.undoCount(), 1);
    manager.undo();
    manager.undo(); // nothing left: does nothing
    EXPECT_EQ(counter.value, 0);
}

TEST(UndoManagerTest, RemovingATargetsStepsLeavesTheOthers)
{
    UndoManager manager;
    Counter first{manager};
    Counter second{manager};
    first.set(1);
    second.set(1);
    first.set(2);
    manager.undo(); // first's redo step
    manager.removeAllActions(&first);
    EXPECT_EQ(manager.undoCount(), 1);
    EXPECT_FALSE(manager.canRedo());
    manager.undo();
    EXPECT_EQ(second.value, 0);
    EXPECT_EQ(first.value, 1);
}

} // namespace
} // namespace borealith::framing
