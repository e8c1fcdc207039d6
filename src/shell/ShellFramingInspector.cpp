// The framing inspector in the inspector pane: made for each framing session with the recipe and
// metadata panels, the magazine inspector and the window's commands as its hooks, and the
// window's undo history (the Edit menu's undo and redo). The fonts of the framing window are
// loaded on the main thread ahead of its first opening.

#include "shell/ShellViewController.h"

#include "appcore/AppPreferences.h"
#include "framing/FramingSession.h"
#include "framing/UndoManager.h"
#include "framing/inspector/FramingInspector.h"
#include "framing/views/FramingWorkspace.h"
#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"
#include "magazine/inspector/MagazineInspectorSource.h"
#include "magazine/inspector/MagazineInspectorView.h"
#include "perf/PerfProbeHooks.h"
#include "shell/content/ContentViewController.h"
#include "shell/inspector/InspectorViewController.h"
#include "shell/SlidingPane.h"
#include "shell/stage/StageController.h"
#include "shell/stage/StageHost.h"
#include "ui/warmup/FontWarmUp.h"
#include "ui/warmup/SymbolWarmUp.h"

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

// What the warm-up draws in each font: Latin letters, digits and signs, and a few Chinese
// characters (their own face) when the window speaks Chinese.
QString fontSample(l10n::AppLanguage language)
{
    QString sample;
    for (char16_t c = 0x20; c < 0x7f; ++c) sample.append(QChar(c));
    sample += QStringLiteral("·×…");
    // Written as escapes: these characters are never shown, so no string table needs them.
    if (language == l10n::AppLanguage::simplifiedChinese) sample += QString::fromUtf16(u"\u7167\u7247\u8fb9\u6846\u6a21\u677f\u6bd4\u4f8b\u5bfc\u51fa");
    return sample;
}

// The fonts and symbols of the framing window and its inspectors, once the window has come up
// and settled; the symbols after the fonts.
void warmUpFraming(l10n::AppLanguage language)
{
    QList<QFont> fonts = framing::FramingWorkspace::fonts();
    fonts += framing::inspector::FramingInspector::fonts();
    fonts += magazine::MagazineInspectorView::fonts();
    ui::warmUpFontsWhenIdle(std::move(fonts), fontSample(language), std::chrono::seconds(2));
    ui::warmUpSymbolsWhenIdle(framing::inspector::FramingInspector::symbols() +
                                  magazine::MagazineInspectorView::symbols(),
                              std::chrono::seconds(2));
}
} // namespace

void ShellViewController::installFramingInspector()
{
    if (m_stores.preferences) warmUpFraming(m_stores.preferences->language());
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
            return new magazine::MagazineInspectorView(std::move(source),
                                                       magazine::MagazineInspectorView::Filling::overTurns);
        };
        hooks.fillCommandMenu = [self](QMenu* menu, const QStringList& ids) {
            if (self && self->m_windowCommands) self->m_windowCommands->fillFramingMenu(menu, ids);
        };
        // Opening framing builds the stage's workspace and this inspector at once: the column's
        // rows come a few milliseconds' worth a turn, the top ones first, so that no turn keeps
        // the window waiting.
        hooks.turnBudget = [] { return framing::inspector::CreationBudget::timed(std::chrono::milliseconds(3)); };
        // While the pane slides in, its picture stands in for the inspector: rows made then would
        // not show, and would only make its frames late. While the photo flies onto the stage,
        // each frame already paints the whole stage.
        hooks.rowsWait = [self] {
            if (!self) return false;
            return (self->m_inspectorPane && self->m_inspectorPane->showsPicture()) ||
                (self->m_content && self->m_content->stage().host().isFlying());
        };
        auto* inspector = new framing::inspector::FramingInspector(std::move(session), std::move(hooks));
        if (self) inspector->setUndoManager(self->m_undoManager);
        perf::PerfProbe::framingInspectorColumnHook = [shown = QPointer(inspector)]() -> QAbstractScrollArea* {
            return shown && shown->isVisible() ? shown->scrollArea() : nullptr;
        };
        return inspector;
    });
}

} // namespace borealith::shell
