#pragma once

// The inspector beside the stage while photos are framed: the template header on top, the
// scrolling column of frame sections and embedded template options editors (or, for magazine
// covers, the magazine inspector) in the middle, the export bar at the bottom. Every control
// reads and writes the session; the inspector keeps only what the user is looking at.
//
// It is also where the session learns that the user changed something: each change of the
// preview signature schedules the session's draft save and undo step, and each change of the
// export settings a draft save.
//
//   auto* inspector = new framing::inspector::FramingInspector(session, hooks);
//   inspector->setUndoManager(windowUndoManager);
//
// Main thread only.

#include "framing/FramingSession.h"
#include "framing/UndoManager.h"
#include "framing/inspector/CreationBudget.h"
#include "framing/inspector/InspectorContext.h"
#include "platform/observation/Observable.h"
#include "platform/observation/ObservationToken.h"
#include "platform/observation/ObservationTracking.h"
#include "ui/look/SymbolUse.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace borealith::framing::inspector {

class ExportSection;
class InspectorStack;
struct SectionSpec;
class TemplateHeader;
class TemplateOptionsEditor;

// What the window around a framing inspector provides.
struct FramingInspectorHooks {
    // Presents the recipe panel and the metadata correction panel for the session.
    std::function<void()> showRecipes;
    std::function<void()> showOverrides;
    // The magazine studio's inspector for the session, shown in magazine mode (embedded).
    std::function<QWidget*(std::shared_ptr<FramingSession>)> magazineInspector;
    // Fills a menu with the window's commands of these ids (the header's "more" menu).
    std::function<void(QMenu*, const QStringList& commandIDs)> fillCommandMenu;
    // What one turn of the event loop may make of the column while it is first filled. With a
    // budget, the inspector comes up with its header and export bar and an empty column, which
    // fills on the turns after, top first, so the window opening it keeps answering meanwhile.
    // Once filled, a rebuild makes what it needs at once. Empty: everything at once.
    std::function<CreationBudget()> turnBudget;
    // Whether the rows still to be made wait for a later turn, as while the window around is in
    // motion that paints every frame anew (a pane sliding in, a photo flying). Asked before each
    // turn that makes rows; empty: they never wait.
    std::function<bool()> rowsWait;
};

class FramingInspector : public QWidget {
public:
    using Hooks = FramingInspectorHooks;

    explicit FramingInspector(std::shared_ptr<FramingSession> session, Hooks hooks = {}, QWidget* parent = nullptr);
    ~FramingInspector() override;

    // The window's undo manager (none detaches); handed to the session when the inspector is
    // first shown and again whenever it changes.
    void setUndoManager(std::shared_ptr<UndoManager> manager);

    const std::shared_ptr<FramingSession>& session() const { return m_session; }
    TemplateHeader* header() const { return m_header; }
    InspectorStack* stack() const { return m_stack; }
    ExportSection* exportSection() const { return m_export; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The embedded editors while they are shown.
    TemplateOptionsEditor* copyEditor() const { return m_copyEditor.get(); }
    TemplateOptionsEditor* styleEditor() const { return m_styleEditor.get(); }
    TemplateOptionsEditor* advancedEditor() const { return m_advancedEditor.get(); }

    // Rebuilds at once what an observed change would rebuild on the next turn of the event loop,
    // the rows still waiting to be made included.
    void refresh();

    // The fonts the inspector's header, column and export bar draw with (ui/warmup/FontWarmUp.h); the
    // magazine inspector's are its own.
    static QList<QFont> fonts();
    // The symbols they draw, for warming up (ui/warmup/SymbolWarmUp.h).
    static QList<ui::SymbolUse> symbols();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void reconcileColumn(const std::vector<SectionSpec>& sections);
    void scheduleFill();
    void fillNextRows();
    InspectorContext context() const;
    void reactToScrolling(const QString& itemID, bool showsAdvanced);
    void scrollToAdvanced();
    void fitColumnBesideScrollBar();

    std::shared_ptr<FramingSession> m_session;
    Hooks m_hooks;
    std::shared_ptr<UndoManager> m_undoManager;
    bool m_attached = false;

    TemplateHeader* m_header;
    QScrollArea* m_scroll;
    QVBoxLayout* m_columnLayout = nullptr;
    InspectorStack* m_stack;
    ExportSection* m_export;
    // The language the rows were last made in.
    std::optional<l10n::AppLanguage> m_builtLanguage;

    // While the column is first filled, the next rows are made on a turn of the event loop of
    // their own, after what waits to be painted, by a rebuild run there; a change to what that
    // rebuild read moves m_fillTurns on, which the observed rebuild reads.
    bool m_fillScheduled = false;
    QTimer m_rowsWait;
    std::shared_ptr<platform::ObservationTracking> m_fillTracking;
    platform::Observable<int> m_fillTurns{0};
    bool m_constructed = false;
    bool m_filled = false;

    std::shared_ptr<TemplateOptionsEditor> m_copyEditor;
    std::shared_ptr<TemplateOptionsEditor> m_styleEditor;
    std::shared_ptr<TemplateOptionsEditor> m_advancedEditor;

    std::optional<QString> m_shownItem;
    bool m_shownAdvanced = false;
    std::optional<quint64> m_signature;
    std::optional<framemodel::ExportConfiguration> m_exportSettings;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::framing::inspector
