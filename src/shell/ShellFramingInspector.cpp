// The framing inspector in the inspector pane: made for each framing session with the recipe and
// metadata panels and the magazine inspector as its hooks, and the window's undo history (undone
// and redone with Ctrl+Z and Ctrl+Shift+Z).

#include "shell/ShellViewController.h"

#include "framing/FramingSession.h"
#include "framing/UndoManager.h"
#include "framing/inspector/FramingInspector.h"
#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"
#include "magazine/inspector/MagazineInspectorBinding.h"
#include "magazine/inspector/MagazineInspectorView.h"
#include "shell/ContentViewController.h"
#include "shell/InspectorViewController.h"

#include <QAction>
#include <QDialog>

namespace borealith::shell {

namespace {
// Opens a panel of the session as a sheet over the window; it deletes itself when closed.
void openPanel(QDialog* panel)
{
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::WindowModal);
    panel->open();
}
} // namespace

void ShellViewController::installFramingInspector()
{
    m_undoManager = std::make_shared<framing::UndoManager>();
    QPointer self(this);
    m_inspector->setFramingInspectorFactory([self](std::shared_ptr<framing::FramingSession> session) -> QWidget* {
        std::weak_ptr<framing::FramingSession> weak = session;
        framing::inspector::FramingInspector::Hooks hooks;
        hooks.showRecipes = [self, weak] {
            if (auto kept = weak.lock(); kept && self) openPanel(new framing::RecipePanel(kept, self->window()));
        };
        hooks.showOverrides = [self, weak] {
            if (auto kept = weak.lock(); kept && self)
                openPanel(new framing::MetadataOverridePanel(kept, self->window()));
        };
        hooks.magazineInspector = [self](std::shared_ptr<framing::FramingSession> shown) -> QWidget* {
            magazine::MagazineInspectorBinding binding = magazine::magazineInspectorBinding(shown);
            binding.onChooseLayer = [self](framemodel::MagazineTextRole role) {
                if (self) self->m_content->outlineChosenTextLayer(role);
            };
            return new magazine::MagazineInspectorView(std::move(binding));
        };
        auto* inspector = new framing::inspector::FramingInspector(std::move(session), std::move(hooks));
        if (self) inspector->setUndoManager(self->m_undoManager);
        return inspector;
    });

    // Text fields keep their own Ctrl+Z: a focused editor takes the shortcut first.
    auto* undo = new QAction(this);
    undo->setObjectName(QStringLiteral("shell-undo"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] {
        if (m_undoManager->canUndo()) m_undoManager->undo();
    });
    auto* redo = new QAction(this);
    redo->setObjectName(QStringLiteral("shell-redo"));
    redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, this, [this] {
        if (m_undoManager->canRedo()) m_undoManager->redo();
    });
    addAction(undo);
    addAction(redo);
}

} // namespace borealith::shell
