// The framing inspector in the inspector pane: made for each framing session with the recipe and
// metadata panels, the magazine inspector and the window's commands as its hooks, and the
// window's undo history (the Edit menu's undo and redo).

#include "shell/ShellViewController.h"

#include "framing/FramingSession.h"
#include "framing/UndoManager.h"
#include "framing/inspector/FramingInspector.h"
#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"
#include "magazine/inspector/MagazineInspectorSource.h"
#include "magazine/inspector/MagazineInspectorView.h"
#include "perf/PerfProbeHooks.h"
#include "shell/ContentViewController.h"
#include "shell/InspectorViewController.h"
#include "ui/CommandActions.h"

#include <QDialog>
#include <QPointer>
#include <QScrollArea>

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
            magazine::MagazineInspectorSource source = magazine::magazineInspectorSource(shown);
            source.onChooseLayer = [self](framemodel::MagazineTextRole role) {
                if (self) self->m_content->stage().outlineChosenTextLayer(role);
            };
            return new magazine::MagazineInspectorView(std::move(source));
        };
        hooks.fillCommandMenu = [self](QMenu* menu, const QStringList& ids) {
            if (self && self->m_actions) self->m_actions->fillMenu(menu, appcore::CommandPlace::framingMenu, ids);
        };
        // Opening framing builds the stage's workspace and this inspector at once: the column's
        // rows come a few milliseconds' worth a turn, the top ones first, so that no turn keeps
        // the window waiting.
        hooks.turnBudget = [] { return framing::inspector::CreationBudget::timed(std::chrono::milliseconds(3)); };
        auto* inspector = new framing::inspector::FramingInspector(std::move(session), std::move(hooks));
        if (self) inspector->setUndoManager(self->m_undoManager);
        perf::PerfProbe::framingInspectorColumnHook = [shown = QPointer(inspector)]() -> QAbstractScrollArea* {
            return shown && shown->isVisible() ? shown->scrollArea() : nullptr;
        };
        return inspector;
    });
}

} // namespace borealith::shell
