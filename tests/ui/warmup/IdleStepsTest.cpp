// Warm-up work run one piece a turn of the event loop.

#include "ui/warmup/IdleSteps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace borealith::ui {
namespace {

using namespace std::chrono_literals;

TEST(IdleSteps, RunsOneStepATurnAndPassesOverStepsWithNothingToDo)
{
    QStringList ran;
    const auto step = [&ran](const QString& name, bool didWork) -> IdleStep {
        return [&ran, name, didWork] {
            ran.append(name);
            return didWork;
        };
    };
    runOneATurnWhenIdle({step("a", true), step("warm", false), step("b", true)}, 0ms);
    runOneATurnWhenIdle({step("c", true)}, 0ms);
    EXPECT_TRUE(ran.isEmpty()); // nothing at once
    for (int turn = 0; turn < 20 && ran.isEmpty(); ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{"a"});
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{"a", "warm", "b"})); // the warm step gave its turn to the next
    for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{"a", "warm", "b", "c"})); // a later call queues behind
}

} // namespace
} // namespace borealith::ui
