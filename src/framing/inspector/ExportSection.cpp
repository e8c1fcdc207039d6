/*
 * Keeps a column of export controls in step with a FramingSession. State flows one way through
 * refresh, which stores the context and writes the session's values into the labels, buttons and
 * progress bar. User actions flow the other way, as calls on the session from the click and menu
 * handlers; these do not touch the labels, which change at the next refresh. The menu is filled
 * separately, each time it is about to open. The title and summary texts come from free functions
 * that need only a session and a language, not a widget.
 */
#include "framing/inspector/ExportSection.h"

#include "framemodel/ExportFormat.h"
#include "ui/look/InspectorStyle.h"
#include "ui/look/FocusRing.h"
#include "ui/look/FollowAppearance.h"
#include "ui/look/Fonts.h"
#include "ui/controls/InkButton.h"
#include "ui/look/SymbolUse.h"
#include "ui/look/UnsplitPainting.h"
#include "ui/controls/WrappingLabel.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

using framemodel::ExportConfiguration;
using framemodel::ExportFormat;
using framemodel::MetadataExportPolicy;

namespace {

// Shared by the menu title and the summary, so both lines separate their parts alike.
const QString kJoin = QStringLiteral(" · ");

// The menu button's chevron and the share button's symbol.
ui::SymbolUse menuChevron()
{
    return {QStringLiteral("chevron.up.chevron.down"), 9, ui::InspectorStyle::textToken(ui::InspectorStyle::TextRole::tertiary)};
}

// Used for the button's icon and in symbols(), so what is announced for warming up is the same
// symbol, size and colour that is drawn.
ui::SymbolUse shareSymbol()
{
    return {QStringLiteral("square.and.arrow.up"), 13, ui::InspectorStyle::textToken(ui::InspectorStyle::TextRole::primary),
            ui::SymbolUse::Form::icon};
}

// Format names are the same in every language. The empty string after the switch covers values
// outside the enum.
QString formatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::jpeg: return QStringLiteral("JPEG");
    case ExportFormat::heic: return QStringLiteral("HEIC");
    case ExportFormat::png: return QStringLiteral("PNG");
    case ExportFormat::tiff: return QStringLiteral("TIFF");
    }
    return {};
}

QString policyText(MetadataExportPolicy policy, l10n::AppLanguage language)
{
    switch (policy) {
    case MetadataExportPolicy::preserve: return l10n::AppL10n::string(L10N_KEY("保留全部元数据"), language);
    case MetadataExportPolicy::removeLocation: return l10n::AppL10n::string(L10N_KEY("保留 EXIF，去掉位置"), language);
    case MetadataExportPolicy::removeAll: return l10n::AppL10n::string(L10N_KEY("不带元数据"), language);
    }
    return {};
}

// The sequence flag counts only in frame mode; in another mode it may still be set but has no
// effect on the texts. rebuildMenu offers the choice under the same mode condition.
bool outputsCards(const FramingSession& session)
{
    return session.mode() == framemodel::EditorMode::frame && session.outputsSequence();
}

// The menu's label: its title on one line at the leading edge, the up-down chevron at the
// trailing edge, on a rounded fill; the whole rectangle opens the menu.
class ExportMenuButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // Draws the whole button without calling the base class, so the style's own frame and menu
    // arrow do not appear. Anything else the button should show, such as an icon, would have to be
    // painted here.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::InspectorStyle::primaryFill(this, isDown() ? 0.12 : 0.07));
        const QRectF bounds(rect());
        ui::paintInBands(painter, bounds, [&] { painter.drawRoundedRect(bounds, 7, 7); });
        const QPixmap chevron = ui::pixmapFor(menuChevron(), this);
        // The pixmap's size is in device pixels while the painter works in logical ones. At a
        // ratio of 2 an 18 pixel chevron becomes 9 wide; without the division it would be drawn
        // twice as large.
        const QSizeF chevronSize = QSizeF(chevron.size()) / chevron.devicePixelRatio();
        const QRectF chevronRect(width() - 9 - chevronSize.width(), (height() - chevronSize.height()) / 2,
                                 chevronSize.width(), chevronSize.height());
        painter.drawPixmap(chevronRect, chevron, QRectF(chevron.rect()));
        // The text starts 9 in and stops 6 before the chevron. With a button 200 wide and a
        // chevron 9 wide, the chevron starts at 182 and the text gets 182 - 15 = 167, ending at
        // 176.
        const QRectF textRect(9, 0, chevronRect.left() - 6 - 9, height());
        painter.setFont(font());
        painter.setPen(ui::InspectorStyle::textColor(this, ui::InspectorStyle::TextRole::primary));
        // The text is shortened with the widget's font metrics, which fit only because the painter
        // was given the same font above.
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, int(textRect.width())));
        // Comes last so that the ring lies over the fill and the text.
        ui::FocusRing::paintIfFocused(painter, *this, bounds, 7);
    }
};

} // namespace

// Joins the destination's title, or "自定" when the settings match no destination, with the format,
// the long edge where it applies, and a mark for sequence output.
QString exportMenuTitle(const FramingSession& session, l10n::AppLanguage language)
{
    const ExportConfiguration& settings = session.exportSettings();
    const auto destination = session.selectedExportDestination();
    QStringList parts{destination ? l10n::AppL10n::string(destination->title, language)
                                  : l10n::AppL10n::string(L10N_KEY("自定"), language),
                      formatName(settings.format)};
    // A matching destination whose long edge is 0 gets no size part. With no match, the size is
    // always spelled out.
    if (!destination || destination->longEdge != 0) {
        // The two special constants are tested before the plain number, or they would be printed
        // as pixel counts. A custom edge is clamped to the export limits for display, so the title
        // stays within them even if the stored number does not; the setting itself is left as it
        // is.
        if (settings.longEdge == ExportConfiguration::kPhotoSizeLongEdge)
            parts.append(l10n::AppL10n::string(L10N_KEY("原图尺寸"), language));
        else if (settings.longEdge == ExportConfiguration::kCustomLongEdge)
            parts.append(
                QString::number(std::clamp(settings.customLongEdge, ExportConfiguration::kMinimumExportLongEdge,
                                           ExportConfiguration::kMaximumExportLongEdge)) +
                QStringLiteral(" px"));
        else
            parts.append(QString::number(settings.longEdge) + QStringLiteral(" px"));
    }
    if (outputsCards(session)) parts.append(l10n::AppL10n::string(L10N_KEY("连续图组"), language));
    return parts.join(kJoin);
}

// Joins up to three parts: the photo count from two photos on, what each photo turns into, and the
// metadata policy, which always comes last. One photo of 3840 by 2560 with all metadata kept reads
// "3840 × 2560 px · 保留全部元数据".
QString outputSummary(const FramingSession& session, l10n::AppLanguage language)
{
    QStringList parts;
    const qsizetype targets = session.targetIDs().size();
    if (targets >= 2) parts.append(l10n::AppL10n::format(L10N_KEY("%d 张"), language, targets));
    // Cards take the place of the pixel size. If the session has no output size to give, that part
    // is left out and the line closes up without a stray separator.
    if (outputsCards(session)) {
        parts.append(l10n::AppL10n::format(L10N_KEY("每张照片 %d 张卡片"), language, session.sequence().cardCount()));
    } else if (const auto size = session.outputPixelSize()) {
        parts.append(QStringLiteral("%1 × %2 px").arg(size->width()).arg(size->height()));
    }
    parts.append(policyText(session.exportSettings().metadataPolicy, language));
    return parts.join(kJoin);
}

// No target and one target share the plain title; the count appears from two on.
QString exportButtonTitle(const FramingSession& session, l10n::AppLanguage language)
{
    const qsizetype targets = session.targetIDs().size();
    return targets < 2 ? l10n::AppL10n::string(L10N_KEY("导出…"), language)
                       : l10n::AppL10n::format(L10N_KEY("应用到 %lld 张并导出…"), language, targets);
}

QList<ui::SymbolUse> ExportSection::symbols()
{
    return {menuChevron(), shareSymbol()};
}

// Builds the widgets without texts; refresh supplies those. Members are initialised in the order
// the header declares them, and m_menu and m_progress take m_menuButton and m_progressRow as
// parents, so those must stay declared first. The click handlers read m_context.session when they
// run: they follow the latest refresh, and one must have supplied a session before a click.
ExportSection::ExportSection(QWidget* parent)
    : QWidget(parent),
      m_menuButton(new ExportMenuButton(this)),
      m_menu(new QMenu(m_menuButton)), // the menu's opener, where the keyboard goes back to
      m_summary(new ui::WrappingLabel(this)),
      m_progressRow(new QWidget(this)),
      m_progress(new QProgressBar(m_progressRow)),
      m_cancel(new QPushButton(m_progressRow)),
      m_share(new QPushButton(this)),
      m_export(new ui::InkButton(QString(), true, 32, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_menuButton->setObjectName(QStringLiteral("export-destination-menu"));
    // The button has no action of its own, so a press opens the menu at once.
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setMenu(m_menu);
    m_menuButton->setFixedHeight(26);
    m_menuButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_menuButton->setFont(ui::Fonts::system(12, QFont::Medium));
    m_menuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_menuButton->setCursor(Qt::PointingHandCursor);
    // Filling the menu just before it shows makes its check marks match the session at that
    // moment, even if settings changed since the last refresh.
    connect(m_menu, &QMenu::aboutToShow, this, &ExportSection::rebuildMenu);
    column->addWidget(m_menuButton);

    m_summary->setObjectName(QStringLiteral("export-output-summary"));
    m_summary->setFont(ui::InspectorStyle::monospacedFont(10.5));
    // Leaves room for two lines plus 2 pixels. The font has to be set first, since the line height
    // is taken from it.
    m_summary->setMaximumHeight(m_summary->fontMetrics().lineSpacing() * 2 + 2);
    ui::InspectorStyle::setTextRole(m_summary, ui::InspectorStyle::TextRole::secondary);
    column->addWidget(m_summary);

    auto* progressLayout = new QHBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(m_progress, 1);
    progressLayout->addWidget(m_cancel);
    m_progress->setTextVisible(false);
    m_cancel->setFlat(true);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_context.session->cancelExport(); });
    column->addWidget(m_progressRow);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_share->setObjectName(QStringLiteral("share-framed-photo"));
    m_share->setFixedSize(36, 32);
    m_share->setFlat(true);
    // The colour goes into the style sheet as plain numbers, which would not follow a change of
    // appearance by themselves, so the code that works them out is handed over as a callback. It
    // captures the button's pointer and needs nothing else from the section.
    ui::followAppearance(m_share, [share = m_share] {
        const QColor fill = ui::InspectorStyle::primaryFill(share, 0.08);
        ui::setStyleSheetIfChanged(share,
                                   QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); border: none;"
                                                  " border-radius: 8px; }")
                                       .arg(fill.red())
                                       .arg(fill.green())
                                       .arg(fill.blue())
                                       .arg(fill.alpha()));
        share->setIcon(ui::iconFor(shareSymbol(), share));
    });
    // Sharing and exporting take the same call; the flag true marks the share.
    connect(m_share, &QPushButton::clicked, this, [this] { m_context.session->startExport(true); });
    buttons->addWidget(m_share);
    m_export->setObjectName(QStringLiteral("export-framed-photo"));
    connect(m_export, &QAbstractButton::clicked, this, [this] { m_context.session->startExport(false); });
    buttons->addWidget(m_export, 1);
    column->addLayout(buttons);
}

// Brings everything except the menu's items up to date. The context must carry a session, as it is
// dereferenced at once, and that session must outlive its use by the handlers, which reach it
// through the stored context.
void ExportSection::refresh(const InspectorContext& context)
{
    m_context = context;
    const FramingSession& session = *context.session;
    m_menuButton->setText(exportMenuTitle(session, context.language));
    m_menuButton->setAccessibleName(m_menuButton->text());
    m_menu->setAccessibleName(context.tr(L10N_KEY("导出去向")));
    m_menuButton->setToolTip(context.tr(L10N_KEY("导出去向：一次设好比例和尺寸")));
    m_summary->setText(outputSummary(session, context.language));
    m_summary->setAccessibleName(m_summary->text());

    const bool exporting = session.isExporting();
    m_progressRow->setVisible(exporting);
    const ExportProgress progress = session.exportProgress();
    // The total is kept at 1 or more because QProgressBar shows a busy animation for the range 0
    // to 0. The count is then held inside the range: 5 done of 3 shows as 3.
    const int total = std::max(1, progress.total);
    const int done = std::clamp(progress.done, 0, total);
    // refresh may run when the progress has not moved; the comparison spares the immediate repaint
    // then.
    if (m_progress->maximum() != total || m_progress->value() != done) {
        // The range goes first, since QProgressBar ignores a value outside its current range.
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        // Painted now: the next photo renders on this thread, and a queued repaint would wait
        // behind it, leaving the bar files behind what is on disk.
        if (m_progress->isVisible()) m_progress->repaint();
    }
    // The spoken text uses the reported total, not the raised one: with nothing to export the bar
    // runs to 1 but the text says 0.
    m_progress->setAccessibleName(
        l10n::AppL10n::format(QStringLiteral("已导出 %d / %d"), context.language, qint64(done), qint64(progress.total)));
    m_cancel->setText(context.tr(L10N_KEY("取消")));
    m_cancel->setAccessibleName(m_cancel->text());

    // Both buttons are off during an export, so neither can start a second one; only the cancel
    // button, visible just then, acts on it.
    m_share->setEnabled(!exporting);
    m_share->setToolTip(context.tr(L10N_KEY("分享")));
    m_share->setAccessibleName(context.tr(L10N_KEY("分享")));
    m_export->setEnabled(!exporting);
    m_export->setText(exportButtonTitle(session, context.language));
    m_export->setAccessibleName(m_export->text());
    // The Mac shortcut is part of the translated text and is swapped afterwards. A translation
    // must keep "⌘↩" exactly, or the replacement finds nothing.
    m_export->setToolTip(context.tr(L10N_KEY("导出（⌘↩）")).replace(QStringLiteral("⌘↩"), QStringLiteral("Ctrl+↩")));
}

void ExportSection::rebuildMenu()
{
    // The pickers' submenus are children of the menu, which clear() leaves alive: without this
    // every opening would leave three more behind.
    for (QMenu* submenu : m_menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete submenu;
    m_menu->clear();
    // Before the first refresh the menu simply stays empty.
    if (!m_context.session) return;
    FramingSession* session = m_context.session;
    m_menu->addSection(m_context.tr(L10N_KEY("导出去向")));
    // Empty when the settings fit no destination. An empty optional equals no destination, so then
    // no item is ticked.
    const auto selected = session->selectedExportDestination();
    for (const ExportDestination& destination : ExportDestination::all()) {
        QAction* item = m_menu->addAction(m_context.tr(destination.title));
        item->setObjectName(QStringLiteral("export-destination-") + destination.id);
        item->setCheckable(true);
        item->setChecked(selected == destination);
        // A destination that changes the ratio is offered only if the session allows that; those
        // keeping the original ratio stay available.
        item->setEnabled(destination.ratio == framemodel::AspectRatioOption::original || session->allowsRatio());
        // Choosing the checked item again keeps it checked: a destination is never turned off.
        connect(item, &QAction::triggered, this, [session, destination, item](bool on) {
            // Qt flips a checkable action before it emits triggered, so a click on the ticked item
            // arrives with on false. These items belong to no action group that would hold the
            // tick. setChecked does not emit triggered, so the handler is not entered again.
            if (on)
                session->applyExportDestination(destination);
            else
                item->setChecked(true);
        });
    }
    m_menu->addSeparator();

    // addMenu makes the new menu a direct child of m_menu, which the deletion at the top of
    // rebuildMenu relies on to find it.
    const auto submenu = [this](const QString& title, const QString& identifier) {
        QMenu* menu = m_menu->addMenu(title);
        menu->setObjectName(identifier);
        menu->menuAction()->setObjectName(identifier);
        return menu;
    };
    // The group is exclusive by default, so one choice at most is ticked. Each group is a child of
    // its submenu and goes away with it.
    const auto addChoice = [this](QMenu* menu, QActionGroup* group, const QString& title, bool checked,
                                  std::function<void()> choose) {
        QAction* action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(checked);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [choose] { choose(); });
    };

    // This copy only decides the ticks. The handlers fetch the settings again when chosen and
    // change a single field, so they do not write back old values of the others.
    const ExportConfiguration settings = session->exportSettings();
    QMenu* formats = submenu(m_context.tr(L10N_KEY("格式")), QStringLiteral("export-format-picker"));
    auto* formatGroup = new QActionGroup(formats);
    for (ExportFormat format : {ExportFormat::jpeg, ExportFormat::heic, ExportFormat::png, ExportFormat::tiff})
        addChoice(formats, formatGroup, formatName(format), settings.format == format, [session, format] {
            auto next = session->exportSettings();
            next.format = format;
            session->setExportSettings(next);
        });

    QMenu* edges = submenu(m_context.tr(L10N_KEY("长边")), QStringLiteral("export-long-edge-picker"));
    auto* edgeGroup = new QActionGroup(edges);
    // An edge that is not listed, such as 3000, leaves all three items unticked.
    const std::pair<QString, qint64> longEdges[] = {
        {QStringLiteral("2048 px"), 2048}, {QStringLiteral("3840 px"), 3840}, {m_context.tr(L10N_KEY("原图尺寸")), 0}};
    // The capture edge = edge makes a copy of the structured binding, which could not be captured
    // by its bare name before C++20.
    for (const auto& [title, edge] : longEdges)
        addChoice(edges, edgeGroup, title, settings.longEdge == edge, [session, edge = edge] {
            auto next = session->exportSettings();
            next.longEdge = edge;
            session->setExportSettings(next);
        });

    // In other modes the submenu is missing altogether, in line with outputsCards.
    if (session->mode() == framemodel::EditorMode::frame) {
        QMenu* output = submenu(m_context.tr(L10N_KEY("输出")), QStringLiteral("output-sequence-toggle"));
        auto* outputGroup = new QActionGroup(output);
        const bool cards = session->outputsSequence();
        addChoice(output, outputGroup, m_context.tr(L10N_KEY("单张")), !cards,
                  [session] { session->setOutputsSequence(false); });
        addChoice(output, outputGroup, m_context.tr(L10N_KEY("连续图组")), cards,
                  [session] { session->setOutputsSequence(true); });
    }
}

} // namespace borealith::framing::inspector
