#include "framing/inspector/FramingInspector.h"

#include "appcore/AppPreferences.h"
#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FrameSections.h"
#include "framing/inspector/InspectorStack.h"
#include "ui/look/InspectorStyle.h"
#include "framing/inspector/SessionBindings.h"
#include "framing/inspector/TemplateHeader.h"
#include "framing/inspector/TemplateOptionsEditor.h"
#include "l10n/AppL10n.h"
#include "platform/tasks/IdleTurn.h"
#include "platform/tasks/MainThread.h"
#include "ui/look/Fonts.h"
#include "ui/controls/InkButton.h"
#include "ui/look/Motion.h"
#include "ui/controls/SectionCard.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/accessibility/TabOrder.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

using framemodel::EditorMode;
using framemodel::FramePreset;

namespace {

constexpr int kColumnInset = 14;
// How often rows that wait ask again whether they may be made (about a frame).
constexpr int kRowsWaitMilliseconds = 16;
// How long the next rows wait for an idle turn at most.
constexpr std::chrono::milliseconds kLongestFillWait{100};

// A bar with a hairline along one edge.
class Bar : public QWidget {
public:
    explicit Bar(bool lineOnTop) : m_lineOnTop(lineOnTop) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(0, m_lineOnTop ? 0 : height() - 1, width(), 1), ui::InspectorStyle::separatorColor(this));
    }

private:
    bool m_lineOnTop;
};

std::vector<SectionSpec> editorSections(std::shared_ptr<TemplateOptionsEditor>& editor, bool shown,
                                        FramingSession* session, TemplateOptionsEditor::Flags flags,
                                        const QString& prefix, l10n::AppLanguage language)
{
    if (!shown) {
        editor.reset(); // an editor that leaves the column starts afresh when it comes back
        return {};
    }
    if (!editor)
        editor = TemplateOptionsEditor::create(configurationBinding(session), flags);
    else
        editor->setFlags(flags);
    return editor->sections(prefix, language);
}

} // namespace

FramingInspector::FramingInspector(std::shared_ptr<FramingSession> session, Hooks hooks, QWidget* parent)
    : QWidget(parent),
      m_session(std::move(session)),
      m_hooks(std::move(hooks)),
      m_header(new TemplateHeader),
      m_scroll(new QScrollArea(this)),
      m_stack(new InspectorStack),
      m_export(new ExportSection)
{
    setObjectName(QStringLiteral("framing-inspector"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerBar = new Bar(false);
    auto* headerLayout = new QVBoxLayout(headerBar);
    headerLayout->setContentsMargins(14, 12, 14, 10);
    headerLayout->addWidget(m_header);
    column->addWidget(headerBar);
    headerBar->lower(); // read before the column, as it stands above it

    auto* content = new QWidget;
    m_columnLayout = new QVBoxLayout(content);
    m_columnLayout->setContentsMargins(kColumnInset, 0, kColumnInset, 0);
    m_columnLayout->setSpacing(0);
    m_columnLayout->addWidget(m_stack);
    m_columnLayout->addStretch(1);
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The column scrolls to the control the keyboard is on; the area itself is no stop of Tab.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->installEventFilter(this);
    column->addWidget(m_scroll, 1);

    auto* exportBar = new Bar(true);
    auto* exportLayout = new QVBoxLayout(exportBar);
    exportLayout->setContentsMargins(14, 10, 14, 14);
    exportLayout->addWidget(m_export);
    column->addWidget(exportBar);

    m_rowsWait.setSingleShot(true);
    connect(&m_rowsWait, &QTimer::timeout, this, &FramingInspector::scheduleFill);

    // An ended session's inspector only waits to be deleted: a change made as framing ended (a
    // mode switched back) would rebuild the whole column for nothing.
    m_tokens.emplace_back([this] {
        if (!m_session->hasEnded()) rebuild();
    });
    // The export bar on its own: each written file moves its progress without a rebuild.
    m_tokens.emplace_back([this] { m_export->refresh(context()); });
    // Every edit the stage shows becomes a draft save and, coalesced, one undo step.
    m_tokens.emplace_back([this] {
        const quint64 signature = m_session->previewSignature();
        if (m_signature && *m_signature != signature) {
            m_session->scheduleDraftSave();
            m_session->scheduleUndoCheckpoint();
        }
        m_signature = signature;
    });
    // The export settings are not part of the preview, but they are part of the draft.
    m_tokens.emplace_back([this] {
        const framemodel::ExportConfiguration settings = m_session->exportSettings();
        if (m_exportSettings && !(*m_exportSettings == settings)) m_session->scheduleDraftSave();
        m_exportSettings = settings;
    });
    m_constructed = true;
}

FramingInspector::~FramingInspector()
{
    if (m_fillTracking) m_fillTracking->cancel();
    m_tokens.clear();
}

void FramingInspector::setUndoManager(std::shared_ptr<UndoManager> manager)
{
    if (m_attached && manager == m_undoManager) return;
    m_undoManager = std::move(manager);
    if (m_attached || isVisible()) {
        m_attached = true;
        m_session->attachUndoManager(m_undoManager);
    }
}

void FramingInspector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_attached) return;
    m_attached = true;
    m_session->attachUndoManager(m_undoManager);
}

QList<ui::SymbolUse> FramingInspector::symbols()
{
    return ExportSection::symbols();
}

QList<QFont> FramingInspector::fonts()
{
    using ui::Fonts::system;
    QList<QFont> list{ui::InspectorStyle::rowFont(),
                      ui::InspectorStyle::footerFont(),
                      ui::InspectorStyle::titleFont(),
                      ui::InspectorStyle::monospacedFont(10),
                      ui::InspectorStyle::monospacedFont(10.5),
                      ui::InspectorStyle::monospacedFont(11),
                      system(9, QFont::DemiBold), // the header's "more" button
                      system(11), // chip buttons, the advanced row's summary
                      system(11.5), // chips, the recipes button
                      system(11.5, QFont::Medium),
                      system(12, QFont::Medium)}; // the export menu, the advanced row's title
    list += ui::SectionCard::fonts(ui::SectionCard::Look::column);
    list += ui::SegmentedPicker::fonts();
    list += ui::InkButton::fonts();
    return list;
}

void FramingInspector::refresh()
{
    m_filled = true;
    rebuild();
}

InspectorContext FramingInspector::context() const
{
    FramingSession* session = m_session.get();
    return InspectorContext{session, session->stores().preferences.language(), m_hooks.showRecipes,
                            m_hooks.showOverrides, m_hooks.fillCommandMenu};
}

void FramingInspector::rebuild()
{
    FramingSession* session = m_session.get();
    InspectorContext context = this->context();
    m_header->refresh(context);
    m_scroll->setAccessibleName(context.tr(QStringLiteral("检查器")));

    std::vector<SectionSpec> sections;
    const bool magazine = session->mode() == EditorMode::magazine;
    if (magazine) {
        if (m_hooks.magazineInspector) {
            const auto create = [this] { return m_hooks.magazineInspector(m_session); };
            sections.push_back(
                {QStringLiteral("magazine"), QString(), QString(), {{QStringLiteral("magazine-inspector"), create, {}}}});
        }
    }
    const FramePreset preset = context.preset();
    const auto append = [&sections](std::vector<SectionSpec> more) {
        for (auto& section : more) sections.push_back(std::move(section));
    };
    const bool frame = !magazine;
    const bool paper = showsPaper(preset);
    if (frame) sections.push_back(displayInfoSection(context));
    if (frame)
        if (auto signature = signatureSection(context)) sections.push_back(*signature);
    append(editorSections(m_copyEditor, frame && hasContent(EditorPart::copy, preset, true, false), session,
                          {{EditorPart::copy}, false, true, false, false}, QStringLiteral("copy-editor/"),
                          context.language));
    if (frame)
        if (auto picture = pictureSection(context)) sections.push_back(*picture);
    append(editorSections(m_styleEditor, frame && hasContent(EditorPart::style, preset, !paper, true), session,
                          {{EditorPart::style}, false, !paper, true, false}, QStringLiteral("style-editor/"),
                          context.language));
    if (frame)
        if (auto ratio = ratioSection(context)) sections.push_back(*ratio);
    if (frame)
        if (auto sequence = sequenceSection(context)) sections.push_back(*sequence);
    if (frame) sections.push_back(advancedSection(context));
    append(editorSections(m_advancedEditor, frame && session->showsAdvanced(), session,
                          {{EditorPart::advanced}, true, true, true, false}, QStringLiteral("advanced-editor/"),
                          context.language));
    if (m_builtLanguage && *m_builtLanguage != context.language) {
        // Rows kept across a rebuild keep the texts they were made with: after a switch of language
        // every row is made anew, but the magazine inspector, which writes its own texts again.
        std::vector<SectionSpec> kept;
        for (const SectionSpec& section : sections)
            if (section.key == QStringLiteral("magazine")) kept.push_back(section);
        m_stack->reconcile(kept);
    }
    m_builtLanguage = context.language;
    reconcileColumn(sections);
    ui::TabOrder::followTree(m_scroll->widget());

    const auto item = session->selectedItem();
    reactToScrolling(item.id(), session->showsAdvanced());
}

void FramingInspector::reconcileColumn(const std::vector<SectionSpec>& sections)
{
    if (m_filled || !m_hooks.turnBudget) {
        m_filled = true;
        m_fillScheduled = false;
        m_rowsWait.stop();
        m_stack->reconcile(sections);
        return;
    }
    (void)m_fillTurns.get(); // see fillNextRows
    // The inspector comes up at once with an empty column; its rows come on the turns after.
    if (!m_constructed) {
        scheduleFill();
        return;
    }
    CreationBudget budget = m_hooks.turnBudget();
    m_stack->reconcile(sections, &budget);
    if (budget.wasExhausted())
        scheduleFill();
    else
        m_filled = true;
}

// The next rows are made on a turn with nothing else waiting, after what waits to be painted
// (a zero timer can share a turn with that paint), or after a while should the window stay busy.
void FramingInspector::scheduleFill()
{
    if (std::exchange(m_fillScheduled, true)) return;
    platform::runWhenIdle(
        this,
        [this] {
            if (std::exchange(m_fillScheduled, false)) fillNextRows();
        },
        kLongestFillWait);
}

void FramingInspector::fillNextRows()
{
    if (m_session->hasEnded()) return;
    if (m_hooks.rowsWait && m_hooks.rowsWait()) {
        m_rowsWait.start(kRowsWaitMilliseconds);
        return;
    }
    if (m_fillTracking) m_fillTracking->cancel();
    const QPointer<FramingInspector> self(this);
    m_fillTracking = platform::withObservationTracking([this] { rebuild(); }, [self] {
        // Inside the setter, on whichever thread made the change: only hop.
        platform::postToMainThread([self] {
            if (self) self->m_fillTurns.set(self->m_fillTurns.peek() + 1);
        });
    });
}

void FramingInspector::reactToScrolling(const QString& itemID, bool showsAdvanced)
{
    if (m_shownItem && *m_shownItem != itemID)
        QTimer::singleShot(0, this, [this] { m_scroll->verticalScrollBar()->setValue(0); });
    if (m_shownItem && showsAdvanced && !m_shownAdvanced)
        QTimer::singleShot(60, this, &FramingInspector::scrollToAdvanced);
    m_shownItem = itemID;
    m_shownAdvanced = showsAdvanced;
}

bool FramingInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        fitColumnBesideScrollBar();
    return QWidget::eventFilter(watched, event);
}

void FramingInspector::fitColumnBesideScrollBar()
{
    // The scroll bar stands in the column's right inset rather than beside it, as an overlay
    // scroller would: the rows keep the width the pane's narrowest size leaves them (292 less
    // the two insets) instead of losing the bar's width and cutting off what they hold.
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    const int right = bar->isVisible() ? std::max(0, kColumnInset - bar->sizeHint().width()) : kColumnInset;
    m_columnLayout->setContentsMargins(kColumnInset, 0, right, 0);
}

void FramingInspector::scrollToAdvanced()
{
    InspectorSection* advanced = m_stack->section(QStringLiteral("advanced"));
    if (!advanced) return;
    const QPoint top = advanced->mapTo(m_scroll->widget(), QPoint(0, 0));
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int duration = ui::Motion::duration(200);
    if (duration == 0) {
        bar->setValue(top.y());
        return;
    }
    auto* glide = new QVariantAnimation(this);
    glide->setDuration(duration);
    glide->setEasingCurve(ui::Motion::easeOut());
    glide->setStartValue(bar->value());
    glide->setEndValue(std::min(top.y(), bar->maximum()));
    connect(glide, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& value) { bar->setValue(value.toInt()); });
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace borealith::framing::inspector
