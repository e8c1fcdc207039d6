/*
 * Builds the category chips and the scrolling row of cells, and keeps them matching the session
 * through reload(), which rebuilds cells only when items or language change and then schedules
 * previews. A click or arrow key changes no selection here: it goes out through a callback, and
 * the cells show the result once reload() runs again. Preview work runs in static coroutines that
 * hold a weak pointer to m_alive, and a cancellation token lets a newer schedule replace the
 * running one. Three records keep work from being repeated: the key each cell shows, the finished
 * images, and the set of keys being rendered.
 */
#include "framing/views/TemplateStripView.h"

#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingViewParts.h"
#include "framing/views/TemplateCell.h"
#include "platform/tasks/Sleep.h"
#include "render/YieldToEventLoop.h"
#include "ui/accessibility/AccessibleFactoryTarget.h"
#include "ui/accessibility/ChosenState.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/FollowAppearance.h"
#include "ui/accessibility/AccessibleRole.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/look/UnsplitPainting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <mutex>

namespace borealith::framing {

namespace {

constexpr int kInset = 20;
constexpr int kCellSpacing = 12;
constexpr int kMinCellWidth = 124;
constexpr int kMaxCellWidth = 168;

// Gives the untranslated key of a chip's title; applyLanguage() passes it through text(). Only the
// group kind goes on to the second switch, where the template group picks the title. The empty
// string is reached only by a value outside the listed enumerators.
QString chipTitleKey(const TemplateCategory& category)
{
    using Kind = TemplateCategory::Kind;
    switch (category.kind()) {
    case Kind::recipes: return L10N_KEY("配方");
    case Kind::favorites: return L10N_KEY("常用");
    case Kind::recents: return L10N_KEY("最近");
    case Kind::magazine: return L10N_KEY("排版");
    case Kind::group: break;
    }
    using framemodel::FrameTemplateGroup;
    switch (category.templateGroup()) {
    case FrameTemplateGroup::minimal: return L10N_KEY("极简");
    case FrameTemplateGroup::infoBar: return L10N_KEY("信息条");
    case FrameTemplateGroup::film: return L10N_KEY("胶片");
    case FrameTemplateGroup::editorial: return L10N_KEY("杂志");
    case FrameTemplateGroup::night: return L10N_KEY("夜景");
    }
    return {};
}

// A category chip: a capsule filled with ink while selected.
class CategoryChip final : public QAbstractButton {
public:
    // The title may be empty here: the strip creates its chips without text and applyLanguage()
    // fills them in.
    CategoryChip(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        setText(title);
        ui::showChosen(this, false);
        setCursor(Qt::PointingHandCursor);
        QFont chipFont = font();
        chipFont.setPixelSize(12);
        setFont(chipFont);
        setFixedHeight(24);
    }
    // Leaves 12 pixels beside the text on either side and never goes under 48: a 20 pixel title
    // gives 48 rather than 44, a 40 pixel one 64. It measures with the plain font, not the heavier
    // one paintEvent() picks, so choosing a chip does not change its width.
    QSize sizeHint() const override { return QSize(std::max(48, fontMetrics().horizontalAdvance(text()) + 24), 24); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on every side keeps the antialiased edge inside the widget; a 24 high
        // chip then gets a radius of 11.5, which makes its ends half circles.
        const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::Colors::ink.resolvedFor(this));
            painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        } else if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::Colors::hoverFill.resolvedFor(this));
            painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        }
        QFont chipFont = font();
        chipFont.setWeight(isChecked() ? QFont::DemiBold : QFont::Medium);
        painter.setFont(chipFont);
        painter.setPen((isChecked() ? ui::Colors::onInk : ui::Colors::secondaryLabel).resolvedFor(this));
        painter.drawText(rect(), Qt::AlignCenter, text());
        ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), height() / 2.0);
    }
};

} // namespace

// The strip as assistive technologies see it: a group whose focused child, while the strip has
// the keyboard, is the cell of the selected item (the strip itself keeps the widget focus).
class StripAccessible final : public QAccessibleWidget {
public:
    explicit StripAccessible(TemplateStripView* strip) : QAccessibleWidget(strip, QAccessible::Grouping) {}

    // Finds the cell that applyKeyboard() marked. Qt's own answer is the fallback when no cell is
    // marked, for instance when nothing is selected.
    QAccessibleInterface* focusChild() const override
    {
        for (TemplateCell* cell : widget()->findChildren<TemplateCell*>())
            if (cell->hasKeyboard()) return QAccessible::queryAccessibleInterface(cell);
        return QAccessibleWidget::focusChild();
    }
    // Drops the strip's own focused flag while a cell carries the keyboard, so a reader is not
    // told of two focused objects at once.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (state.focused) state.focused = focusChild() == nullptr;
        return state;
    }
};

// Qt asks each installed factory about any object that needs an interface; null for whatever is
// not a strip lets it go on to the others. The interface returned belongs to Qt from then on.
QAccessibleInterface* stripFactory(const QString& className, QObject* object)
{
    auto* strip = ui::accessibleFactoryTarget<TemplateStripView>(className, object);
    return strip ? new StripAccessible(strip) : nullptr;
}

// Paints the strip's background over the last 28 points of a side beyond which cells are hidden,
// fading to clear, so the row dissolves into the edge instead of being cut.
class EdgeFade final : public QWidget {
public:
    static constexpr int kWidth = 28;
    // The fade lies over the scroll area, so without this attribute it would swallow clicks meant
    // for the cells beneath it.
    explicit EdgeFade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // Set by updateEdgeFade(), which also asks for the repaint; changing them alone draws nothing
    // new.
    bool left = false;
    bool right = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor solid = ui::Colors::barBackground.resolvedFor(this);
        QColor clear = solid;
        clear.setAlpha(0);
        // A fade is as tall as the row, one blended span a row: in bands, it stays on this thread.
        const auto paintFade = [&](int x, const QColor& from, const QColor& to) {
            QLinearGradient gradient(x, 0, x + kWidth, 0);
            gradient.setColorAt(0, from);
            gradient.setColorAt(1, to);
            const QRect fade(x, 0, kWidth, height());
            ui::paintInBands(painter, fade, [&] { painter.fillRect(fade, gradient); }, ui::kUnsplitFillRows);
        };
        if (left) paintFade(0, solid, clear);
        // The right fade runs the other way and ends at the edge: in a widget 1000 wide it covers
        // 972 to 1000.
        if (right) paintFade(width() - kWidth, clear, solid);
    }
};

TemplateStripView::TemplateStripView(QWidget* parent) : QWidget(parent), m_previewRenderer(renderTemplatePreview)
{
    static std::once_flag accessibility;
    // Accessibility factories are shared by the whole process, so the first strip installs this
    // one for all later strips.
    std::call_once(accessibility, [] { QAccessible::installFactory(stripFactory); });
    setObjectName(QStringLiteral("template-strip"));
    // The strip itself takes the keyboard focus, and applyKeyboard() then passes the look of it to
    // the selected cell.
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kHeight);

    auto* chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(kInset, 9, kInset, 0);
    chipRow->setSpacing(4);
    // One of the categories is chosen at a time: a group of radio buttons that the arrows move
    // through and Tab enters at the chosen one.
    m_chipGroup = new QWidget(this);
    m_chipGroup->setObjectName(QStringLiteral("template-categories"));
    ui::readAs(m_chipGroup, QAccessible::Grouping);
    auto* chips = new QHBoxLayout(m_chipGroup);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(4);
    const auto& order = TemplateCategory::stripOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const TemplateCategory& category = order[i];
        // Puts a separator line ahead of the fourth chip, so a change of the strip order also
        // changes which chips it divides.
        if (i == 3) {
            chips->addSpacing(4);
            chips->addWidget(new SeparatorLine(m_chipGroup), 0, Qt::AlignVCenter);
            chips->addSpacing(4);
        }
        auto* chip = new CategoryChip(QString(), m_chipGroup);
        chip->setObjectName(QStringLiteral("template-category-") + category.id());
        // The click only reports the category; which chip looks chosen is settled by the next
        // reload().
        connect(chip, &QAbstractButton::clicked, this, [this, category] {
            if (m_onSelectCategory) m_onSelectCategory(category);
        });
        chips->addWidget(chip);
        m_chips.emplace_back(category, chip);
    }
    chipRow->addWidget(m_chipGroup);
    chipRow->addStretch(1);
    m_clearRecents = new QPushButton(this);
    m_clearRecents->setObjectName(QStringLiteral("template-clear-recents"));
    m_clearRecents->setFlat(true);
    m_clearRecents->hide();
    connect(m_clearRecents, &QPushButton::clicked, this, [this] {
        if (m_onClearRecents) m_onClearRecents();
    });
    chipRow->addWidget(m_clearRecents);

    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    m_row = new QWidget;
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(kInset, 0, kInset, 0);
    m_rowLayout->setSpacing(kCellSpacing);
    m_rowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Hidden bars still hold the scroll position: scrollRowTo() and updateEdgeFade() work through
    // the horizontal one.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_row);
    // The scroll area leaves the row's size alone, so updateCellWidths() has to set it whenever
    // the cells or the strip's width change.
    m_scroll->setWidgetResizable(false);
    // A focused scroll area would use the arrow keys for scrolling; without focus it leaves them
    // to the strip's keyPressEvent().
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_row->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    // A child of the scroll area and not of the row, so it does not scroll and no layout places
    // it; reload() sizes and positions it.
    m_emptyHint = new ui::KeptTextLabel(m_scroll);
    QFont hintFont = m_emptyHint->font();
    hintFont.setPixelSize(12);
    m_emptyHint->setFont(hintFont);
    ui::tintText(m_emptyHint, ui::Colors::secondaryLabel);
    m_emptyHint->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    layout->addLayout(chipRow);
    layout->addWidget(m_scroll, 1);

    // Belongs to no layout: updateEdgeFade() gives it the scroll area's geometry and raises it
    // above the row.
    m_fade = new EdgeFade(this);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateEdgeFade(); });
    // The range changes when the row or the viewport changes size, which can hide or reveal cells
    // without any scrolling.
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateEdgeFade(); });
    // Needed here because reload() applies texts only when the language differs from m_language; a
    // session in the default language would otherwise leave the chips blank. It must follow the
    // creation of the chips and the clear button.
    applyLanguage();
}

void TemplateStripView::applyLanguage()
{
    setAccessibleName(text(L10N_KEY("边框模板")));
    m_chipGroup->setAccessibleName(text(L10N_KEY("模板分类")));
    for (const auto& [category, chip] : m_chips) {
        chip->setText(text(chipTitleKey(category)));
        chip->setAccessibleName(chip->text());
    }
    m_clearRecents->setText(text(L10N_KEY("清除最近")));
}

QString TemplateStripView::text(const QString& key) const
{
    return l10n::AppL10n::string(key, m_language);
}

// Cancelling the token ends a preview run at its next check. Destroying m_alive with the other
// members then expires the weak pointers, which is how a coroutine resumed later learns that its
// strip pointer is dead.
TemplateStripView::~TemplateStripView()
{
    *m_alive = false;
    m_renderToken.cancel();
}

// Null when the item is not in the row. Previews rely on this: one that finishes after the row was
// rebuilt looks its cell up by item and may find none.
TemplateCell* TemplateStripView::cell(const TemplateItem& item) const
{
    for (TemplateCell* cell : m_cells)
        if (cell->item() == item) return cell;
    return nullptr;
}

QAbstractButton* TemplateStripView::chip(const TemplateCategory& category) const
{
    for (const auto& [chipCategory, button] : m_chips)
        if (chipCategory == category) return button;
    return nullptr;
}

// Shares what is left after the insets and gaps, then clamps. In a strip 1000 wide, 6 cells get
// (1000 - 40 - 60) / 6 = 150; 10 would get 85 and are raised to 124, so the row scrolls; 3 would
// get 312 and are held at 168. A count of zero returns early, ahead of the division.
int TemplateStripView::cellWidth(int stripWidth, int count)
{
    if (count <= 0) return kMinCellWidth;
    const int width = (stripWidth - 2 * kInset - kCellSpacing * (count - 1)) / count;
    return std::clamp(width, kMinCellWidth, kMaxCellWidth);
}

// ---- Reload ------------------------------------------------------------------------------------

void TemplateStripView::reload(FramingSession& session)
{
    const TemplateCategory category = session.category();
    for (const auto& [chipCategory, button] : m_chips) ui::showChosen(button, chipCategory == category);
    const l10n::AppLanguage language = session.stores().preferences.language();
    const bool languageChanged = language != m_language;
    if (languageChanged) {
        // Must be set before applyLanguage() and rebuildCells(), since both read m_language.
        m_language = language;
        applyLanguage();
    }

    const std::vector<TemplateItem> items = session.items();
    // A cell receives its language only when constructed, so a language change replaces the cells
    // even if the items are the same. This comes before the loop below, which sets selection, star
    // and variant title on the new cells.
    if (items != m_items || languageChanged) rebuildCells(items);

    const bool empty = items.empty();
    m_emptyHint->setVisible(empty);
    // There is something to clear only in the recents category, and only while it holds items.
    m_clearRecents->setVisible(category.kind() == TemplateCategory::Kind::recents && !empty);
    if (category.kind() == TemplateCategory::Kind::recipes)
        m_emptyHint->setText(text(L10N_KEY("还没有配方。点右上角的“存为配方…”保存当前设置。")));
    else if (category.kind() == TemplateCategory::Kind::favorites)
        m_emptyHint->setText(text(L10N_KEY("把鼠标移到任一模板上，点按星标加入常用。")));
    else
        m_emptyHint->setText(text(L10N_KEY("用过的模板会出现在这里。")));
    m_emptyHint->adjustSize();
    m_emptyHint->move(kInset, (m_scroll->height() - m_emptyHint->height()) / 2);

    const QStringList& favorites = session.stores().recipes.favoriteTemplates();
    for (TemplateCell* cell : m_cells) {
        cell->setSelected(session.isSelected(cell->item()));
        const auto* family = cell->item().asFamily();
        if (!family) continue;
        cell->setFavorite(favorites.contains(family->id));
        // Stays empty for a family with a single variant, or when no variant has the session's
        // preset; passing the empty value on also removes a title set by an earlier reload.
        std::optional<QString> variantTitle;
        if (family->variants.size() >= 2) {
            const framemodel::FramePreset preset = session.variant(*family);
            for (const auto& variant : family->variants)
                if (variant.preset == preset) {
                    variantTitle = variant.title;
                    break;
                }
        }
        cell->setVariantTitle(variantTitle);
    }
    applyKeyboard();
    // Comes last because it fills the cells that exist now and reads from them whether they
    // already have an image.
    schedulePreviews(session);
}

void TemplateStripView::rebuildCells(const std::vector<TemplateItem>& items)
{
    // Deferred deletion matters because a cell's own click handler can lead the owner to call
    // reload(), and the cell must outlive that handler.
    for (TemplateCell* cell : m_cells) cell->deleteLater();
    m_cells.clear();
    // New cells show nothing yet, so the old record of shown keys would make schedulePreviews()
    // skip them. The cache of finished images is kept, and unchanged items get their previews back
    // from it at once.
    m_cellKeys.clear();
    QPointer<TemplateStripView> self(this);
    for (const TemplateItem& item : items) {
        auto* cell = new TemplateCell(item, m_language, m_row);
        // Captures a guarded pointer and a copy of the item, so the handler depends on neither the
        // strip's lifetime nor the list passed in.
        cell->setOnClick([self, item] {
            if (!self) return;
            // The cue hears of the press before setFocus(), whose focusInEvent() consults it
            // through applyKeyboard().
            self->m_cue.pointerPressed();
            self->setFocus(Qt::MouseFocusReason);
            if (self->m_onSelectItem) self->m_onSelectItem(item);
        });
        if (const auto* family = item.asFamily()) {
            cell->setOnToggleFavorite([self, family = *family] {
                if (self && self->m_onToggleFavorite) self->m_onToggleFavorite(family);
            });
        }
        m_rowLayout->addWidget(cell);
        m_cells.push_back(cell);
    }
    // Stored before updateCellWidths(), which takes its count from m_items.
    m_items = items;
    updateCellWidths();
    updateEdgeFade();
}

void TemplateStripView::updateCellWidths()
{
    const int width = cellWidth(this->width(), int(m_items.size()));
    for (TemplateCell* cell : m_cells) cell->setCellWidth(width);
    const int count = int(m_cells.size());
    // Ten cells of 124 give 40 + 1240 + 108 = 1388. An empty row is resized to 1 pixel rather than
    // 0.
    const int rowWidth = count == 0 ? 0 : 2 * kInset + count * width + (count - 1) * kCellSpacing;
    m_row->resize(std::max(rowWidth, 1), TemplateCell::kHeight);
}

void TemplateStripView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateCellWidths();
    updateEdgeFade();
}

void TemplateStripView::updateEdgeFade()
{
    const int visible = m_scroll->viewport()->width();
    const int minX = m_scroll->horizontalScrollBar()->value();
    const int contentEnd = m_row->width() - 1;
    // 56 is the width of two fades, so in a narrower view none is drawn and they cannot overlap.
    const bool fades = visible > 56;
    m_fade->left = fades && minX > 1;
    // Both sides allow one pixel of slack. With a 1388 row in a 1000 view, contentEnd is 1387: at
    // scroll 0 only the right side fades, at 387 or 388 only the left.
    m_fade->right = fades && contentEnd > minX + visible;
    m_fade->setGeometry(m_scroll->geometry());
    m_fade->raise();
    m_fade->update();
}

std::pair<bool, bool> TemplateStripView::edgeFades() const
{
    return {m_fade->left, m_fade->right};
}

// The scroll bar clamps x to its range, and its valueChanged signal refreshes the fades.
void TemplateStripView::scrollRowTo(int x)
{
    m_scroll->horizontalScrollBar()->setValue(x);
}

// ---- Previews ----------------------------------------------------------------------------------

void TemplateStripView::schedulePreviews(FramingSession& session)
{
    const auto photo = session.stores().library.photo(session.currentPhotoID());
    if (!photo) return;
    const std::optional<QImage>& source = session.sourceImage();
    if (!source || source->isNull()) return;

    std::vector<PlannedPreview> pending;
    bool wantsPlaceholder = false;
    for (PlannedPreview& planned : planTemplatePreviews(session, *photo, *source, m_items)) {
        TemplateCell* target = cell(planned.item);
        // value() gives 0 for an item that has no record, so contains() is what tells a real key
        // of 0 from a missing one.
        if (m_cellKeys.value(planned.item) == planned.key && m_cellKeys.contains(planned.item)) continue;
        if (auto cached = m_cache.find(planned.key)) {
            if (target) target->setPreview(*cached);
            m_cellKeys.insert(planned.item, planned.key);
            continue;
        }
        if (target && !target->hasImage()) {
            if (const std::optional<QImage> placeholder = m_placeholder.find(*source))
                target->setPlaceholder(*placeholder);
            else
                wantsPlaceholder = true;
        }
        pending.push_back(std::move(planned));
    }
    // m_placeholderFor names the source being shrunk, so reloads that arrive meanwhile do not
    // start the same work again.
    if (wantsPlaceholder && m_placeholderFor != source->cacheKey()) {
        m_placeholderFor = source->cacheKey();
        showPlaceholderWhenMade(m_alive, this, *source);
    }
    if (pending.empty()) return;
    QSet<quint64> keys;
    for (const PlannedPreview& planned : pending) keys.insert(planned.key);
    // A run already busy with exactly these keys goes on, so a reload that changes no preview does
    // not restart its pause.
    if (keys == m_inFlightKeys && m_renderRunning) return;
    m_renderToken.cancel();
    // A cancelled token stays cancelled, so the new run needs its own. The old run holds a copy of
    // the earlier one and stops by it.
    m_renderToken = platform::CancellationToken();
    m_inFlightKeys = keys;
    m_renderRunning = true;
    renderPreviews(m_alive, this, std::move(pending), session.selectedItem(), m_renderToken);
}

// Static, with the strip passed beside a weak pointer, because the strip may be destroyed while
// the image is made. That pointer has to be tested before any member is read.
QCoro::Task<void> TemplateStripView::showPlaceholderWhenMade(std::weak_ptr<bool> alive, TemplateStripView* strip,
                                                             QImage source)
{
    auto making = makeTemplatePlaceholder(source);
    const QImage placeholder = co_await std::move(making);
    // A newer source image wants a stand-in of its own.
    if (alive.expired() || strip->m_placeholderFor != source.cacheKey()) co_return;
    strip->m_placeholderFor = 0;
    strip->m_placeholder.store(source, placeholder);
    for (TemplateCell* cell : strip->m_cells) cell->setPlaceholder(placeholder); // kept by cells with a preview
}

// Waits, shrinks the source if needed, then draws the previews one after another. The token tells
// whether a newer schedule has taken over, the weak pointer whether the strip still exists.
QCoro::Task<void> TemplateStripView::renderPreviews(std::weak_ptr<bool> alive, TemplateStripView* strip,
                                                    std::vector<PlannedPreview> pending, TemplateItem selected,
                                                    platform::CancellationToken token)
{
    try {
        // Changes that follow each other quickly cost little: a schedule with other keys cancels
        // this one during the pause, before anything is drawn.
        auto pause = platform::sleep(platform::seconds(kPreviewDelay), token);
        co_await std::move(pause);
    } catch (const platform::CancellationError&) {
        co_return;
    }
    // The selected item first; the others keep the strip's order.
    std::stable_partition(pending.begin(), pending.end(),
                          [&](const PlannedPreview& planned) { return planned.item == selected; });
    // Every job of one schedule frames the same source; the keys stay those of the source itself.
    const QImage source = pending.front().job.context.image;
    // A copy left by an earlier run on the same source is used again, so changing a setting does
    // not shrink the photo a second time.
    std::optional<QImage> shrunk = strip->m_previewSource.find(source);
    if (!shrunk) {
        auto shrinking = makeTemplatePreviewSource(source);
        QImage copy = co_await std::move(shrinking);
        // Tested before storing, since the strip may have gone or moved on to another source
        // during the shrinking.
        if (token.isCancelled() || alive.expired()) co_return;
        strip->m_previewSource.store(source, copy);
        shrunk = std::move(copy);
    }
    for (PlannedPreview& planned : pending) {
        planned.job.context.image = *shrunk;
        // Set only when the copy really differs in size; a source that came back at its own size
        // is drawn as it is.
        if (shrunk->size() != source.size()) planned.job.context.shrunkFrom = source.size();
    }
    for (const PlannedPreview& planned : pending) {
        // Needed again at the top because the turn of the event loop that ended the previous round
        // may have run a reload or destroyed the strip.
        if (token.isCancelled() || alive.expired()) co_return;
        // The local copy keeps the callable alive while its coroutine is suspended, even if
        // setPreviewRenderer() replaces the member or the strip is destroyed meanwhile.
        const PreviewRenderer renderer = strip->m_previewRenderer;
        auto drawing = renderer(planned.job);
        std::optional<QImage> image = co_await std::move(drawing);
        if (token.isCancelled() || alive.expired()) co_return;
        strip->applyPreview(planned, image);
        co_await render::YieldToEventLoop{};
    }
    if (alive.expired() || token.isCancelled()) co_return;
    // Reached only by a run that was not cancelled. A cancelled one returns earlier and leaves
    // both fields alone, as they then describe the run that replaced it.
    strip->m_inFlightKeys.clear();
    strip->m_renderRunning = false;
}

// The key is recorded even when drawing failed, so later reloads do not try the same inputs again
// until the cells are rebuilt. A failed result is not cached. An image whose cell has gone is
// cached all the same, ready for when the item returns.
void TemplateStripView::applyPreview(const PlannedPreview& planned, const std::optional<QImage>& image)
{
    if (TemplateCell* target = cell(planned.item); target && image) target->setPreview(*image);
    m_cellKeys.insert(planned.item, planned.key);
    if (image && !image->isNull()) m_cache.store(planned.key, *image);
    ++m_previewsRendered;
}

// ---- Keys and painting -------------------------------------------------------------------------

void TemplateStripView::moveSelection(int step)
{
    if (m_items.empty()) return;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (!m_cells[i]->isSelected()) continue;
        // Signed on purpose: a step of -1 from index 0 gives -1, which the next test rejects,
        // where an unsigned index would wrap to a huge value.
        const long j = long(i) + step;
        if (j < 0 || j >= long(m_items.size())) return;
        if (m_onSelectItem) m_onSelectItem(m_items[size_t(j)]);
        if (TemplateCell* target = cell(m_items[size_t(j)])) m_scroll->ensureWidgetVisible(target, 0, 0);
        return;
    }
    if (m_onSelectItem) m_onSelectItem(m_items.front());
}

void TemplateStripView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        // Told first, so that applyKeyboard() below already sees the cue in its keyboard state.
        m_cue.keyPressed();
        moveSelection(event->key() == Qt::Key_Right ? 1 : -1);
        applyKeyboard();
        return;
    }
    if (m_onUnhandledKey && m_onUnhandledKey(event)) return;
    QWidget::keyPressEvent(event);
}

void TemplateStripView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The reason for the focus reaches the cue before applyKeyboard() asks whether to show it.
    m_cue.focusIn(event->reason());
    applyKeyboard();
}

void TemplateStripView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    applyKeyboard();
}

// Safe to repeat, as it works out every cell's mark from the current focus and selection; reload()
// calls it because either the cells or the selection may have changed.
void TemplateStripView::applyKeyboard()
{
    const bool focused = hasFocus();
    // Off first, so a reader hears only the cell that takes the focus.
    for (TemplateCell* cell : m_cells)
        if (!(focused && cell->isSelected())) cell->setHasKeyboard(false, false);
    for (TemplateCell* cell : m_cells)
        if (focused && cell->isSelected()) cell->setHasKeyboard(true, m_cue.isShown());
}

// Every release is passed on, including those of the arrow keys whose presses the strip handled
// itself.
void TemplateStripView::keyReleaseEvent(QKeyEvent* event)
{
    if (m_onUnhandledKeyUp) m_onUnhandledKeyUp(event);
}

void TemplateStripView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::Colors::barBackground.resolvedFor(this));
    // Drawn after the background, which would otherwise cover this one pixel line along the top.
    painter.fillRect(QRectF(0, 0, width(), 1), ui::Colors::hairline.resolvedFor(this));
}

} // namespace borealith::framing
