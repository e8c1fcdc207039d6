/*
 * Undo and redo are one operation, run(), applied to two stacks: it pops a step, marks the
 * direction in m_state and calls the handler, whose own registrations registerUndo() then sends to
 * the opposite stack. The vectors are not observable themselves, so the counts and names read
 * m_revision first and each change to the history bumps it.
 */
#include "framing/UndoManager.h"

#include "platform/tasks/MainThread.h"

#include <algorithm>

namespace borealith::framing {

void UndoManager::registerUndo(const void* target, Handler handler)
{
    platform::assertMainThread();
    std::vector<Step>& stack = m_state == State::undoing ? m_redoSteps : m_undoSteps;
    // Only a registration made while idle drops the redo steps; one made during redo() goes to the
    // undo stack and leaves them. With three steps to redo, one redo() leaves two.
    if (m_state == State::idle) m_redoSteps.clear();
    stack.push_back(Step{target, std::move(handler), QString()});
    m_lastRegistered = &stack;
    changed();
}

void UndoManager::setActionName(const QString& name)
{
    // The pointer is null once a run has begun or everything was removed, until the next
    // registration. The stack it points to can also have been emptied by removeAllActions(target).
    if (!m_lastRegistered || m_lastRegistered->empty()) return;
    m_lastRegistered->back().name = name;
    changed();
}

bool UndoManager::canUndo() const
{
    return undoCount() > 0;
}

bool UndoManager::canRedo() const
{
    return redoCount() > 0;
}

int UndoManager::undoCount() const
{
    m_revision.get();
    return int(m_undoSteps.size());
}

int UndoManager::redoCount() const
{
    m_revision.get();
    return int(m_redoSteps.size());
}

QString UndoManager::undoActionName() const
{
    m_revision.get();
    return m_undoSteps.empty() ? QString() : m_undoSteps.back().name;
}

QString UndoManager::redoActionName() const
{
    m_revision.get();
    return m_redoSteps.empty() ? QString() : m_redoSteps.back().name;
}

void UndoManager::undo()
{
    run(m_undoSteps, State::undoing);
}

void UndoManager::redo()
{
    run(m_redoSteps, State::redoing);
}

void UndoManager::run(std::vector<Step>& from, State state)
{
    platform::assertMainThread();
    // A handler that calls undo() or redo() itself gets nothing, since the state is not idle while
    // it runs.
    if (from.empty() || m_state != State::idle) return;
    // Taken off the stack before it runs, because the handler may change either stack and would
    // invalidate a reference into it.
    Step step = std::move(from.back());
    from.pop_back();
    m_lastRegistered = nullptr;
    m_state = state;
    // The state is reset even when a handler throws, so later registrations land where they should.
    struct Reset {
        State& state;
        ~Reset() { state = State::idle; }
    } reset{m_state};
    changed();
    step.handler();
}

void UndoManager::removeAllActions(const void* target)
{
    const auto ofTarget = [target](const Step& step) { return step.target == target; };
    const std::size_t before = m_undoSteps.size() + m_redoSteps.size();
    std::erase_if(m_undoSteps, ofTarget);
    std::erase_if(m_redoSteps, ofTarget);
    if (m_undoSteps.size() + m_redoSteps.size() != before) changed();
}

void UndoManager::removeAllActions()
{
    m_undoSteps.clear();
    m_redoSteps.clear();
    m_lastRegistered = nullptr;
    changed();
}

} // namespace borealith::framing
