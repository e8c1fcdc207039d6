#pragma once

// A window's undo history. Models register steps, each with a target (the object the step
// belongs to, compared by address only) and a handler that puts the old state back.
//
//   manager.registerUndo(this, [weak] { if (auto self = weak.lock()) self->restore(old); });
//   manager.setActionName(L10N_KEY("调整边框"));   // a key: the menu translates it
//
// A handler runs while undoing or redoing, and whatever it registers then becomes the opposite
// step: registered during undo() it goes onto the redo stack, during redo() back onto the undo
// stack. A registration at any other time is a new edit and clears the redo stack. Handlers
// should hold their target weakly; removeAllActions(target) drops a target's steps before the
// target goes away.
//
// The counts and names are observable, so menus re-read them when the history changes.
// Main thread only.

#include "platform/observation/Observable.h"

#include <QString>

#include <functional>
#include <vector>

namespace borealith::framing {

class UndoManager {
public:
    using Handler = std::function<void()>;

    UndoManager() = default;
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    void registerUndo(const void* target, Handler handler);
    // Names the step registered last (the one an undo or redo is registering, while it runs).
    void setActionName(const QString& name);

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    int undoCount() const;
    int redoCount() const;
    bool isUndoing() const { return m_state == State::undoing; }
    bool isRedoing() const { return m_state == State::redoing; }

    void undo();
    void redo();

    void removeAllActions(const void* target);
    void removeAllActions();

private:
    struct Step {
        const void* target = nullptr;
        Handler handler;
        QString name;
    };
    enum class State { idle, undoing, redoing };

    void run(std::vector<Step>& from, State state);
    void changed() { m_revision.set(m_revision.peek() + 1); }

    std::vector<Step> m_undoSteps;
    std::vector<Step> m_redoSteps;
    std::vector<Step>* m_lastRegistered = nullptr;
    State m_state = State::idle;
    platform::Observable<quint64> m_revision{0};
};

} // namespace borealith::framing
