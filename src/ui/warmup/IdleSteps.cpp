/*
 * Collects delayed batches of steps in one shared queue, drained by a single zero-interval timer
 * that is started when steps arrive and stopped when none are left.
 */
#include "ui/warmup/IdleSteps.h"

#include "platform/tasks/MainThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace borealith::ui {

namespace {

struct StepQueue {
    QList<IdleStep> steps;
    // Becomes null when the application object deletes its timer, so enqueue can tell that it
    // needs a new one.
    QPointer<QTimer> timer;
};

StepQueue& queue()
{
    static StepQueue shared;
    return shared;
}

void runNextStep()
{
    StepQueue& waiting = queue();
    // Steps that return false cost no turn: results of false, false, true run three steps now and
    // leave the rest for the next timeout.
    while (!waiting.steps.isEmpty())
        if (waiting.steps.takeFirst()()) return;
    waiting.timer->stop();
}

void enqueue(QList<IdleStep> steps)
{
    StepQueue& waiting = queue();
    waiting.steps += std::move(steps);
    if (!waiting.timer) {
        // A zero timer fires on a turn of its own once the events waiting are handled.
        waiting.timer = new QTimer(QCoreApplication::instance());
        waiting.timer->setInterval(0);
        QObject::connect(waiting.timer, &QTimer::timeout, waiting.timer, &runNextStep);
    }
    if (!waiting.timer->isActive()) waiting.timer->start();
}

} // namespace

void runOneATurnWhenIdle(QList<IdleStep> steps, std::chrono::milliseconds delay)
{
    platform::assertMainThread();
    QTimer::singleShot(delay, QCoreApplication::instance(),
                       [steps = std::move(steps)]() mutable { enqueue(std::move(steps)); });
}

} // namespace borealith::ui
