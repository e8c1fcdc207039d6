/*
 * Creates the footer's controls once and positions them by hand, since the footer itself has no
 * layout. A change of language, selection, layout button or size ends in placeSubviews, which
 * measures the pills again and recuts the mask that decides where clicks land. The count, limit
 * and language are kept as fields because two texts need them together: applySelectionTexts
 * rebuilds those whichever of the values changed. EdgeFadeView stands apart and only paints a
 * gradient.
 */
#include "browser/chrome/LibraryFooterView.h"

#include "appcore/commands/CommandShortcuts.h"
#include "l10n/AppL10n.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/controls/PillView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace borealith::browser {

namespace {

// The buttons start without text; setLanguage gives them their titles before the constructor ends.
ui::ChromeButton* chromeButton(const char* symbol, const char* identifier, int side, double pointSize)
{
    return new ui::ChromeButton(QString::fromLatin1(symbol), QString(), QString::fromLatin1(identifier), side,
                                pointSize);
}

} // namespace

LibraryFooterView::LibraryFooterView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("library-footer"));
    // Inside this class the plain name height is the constant 40, which hides QWidget::height();
    // placeSubviews centres against it.
    setFixedHeight(height);

    m_shuffleButton = chromeButton("shuffle", "random-photo", 36, 15);
    m_zoomButton = chromeButton("plus.magnifyingglass", "footer-zoom", 32, 15);
    m_layoutButton = chromeButton("square.grid.2x2", "footer-layout", 36, 14);
    m_sortButton = chromeButton("arrow.up.arrow.down", "footer-sort", 36, 14);
    m_shuffleButton->setCornerStyle(ui::ChromeButton::CornerStyle::circle);
    for (ui::ChromeButton* button : {m_sortButton, m_zoomButton, m_layoutButton}) button->setOpensMenuAbove(true);

    m_selectionLabel = new QLabel;
    m_selectionLabel->setObjectName(QStringLiteral("selection-count"));
    m_selectionLabel->setFont(ui::Fonts::system(13, QFont::DemiBold));
    m_batchButton = new ui::ActionButton(QString(), QStringLiteral("start-batch-frame"));
    // value(0) falls back to a default-constructed shortcut when the command has none in this
    // scope, where indexing would need an entry to exist.
    m_batchButton->setShortcut(
        appcore::commandShortcuts(QStringLiteral("stage-frame"), appcore::KeyScope::selectionBar).value(0));
    m_contactSheetButton = new ui::ActionButton(QString(), QStringLiteral("start-contact-sheet"));
    m_contactSheetButton->setProminent(false);
    m_doneButton = new ui::ActionButton(QString(), QStringLiteral("finish-selection"));
    m_doneButton->setProminent(false);

    m_shufflePill = new ui::PillView({m_shuffleButton}, 0, 0, this);
    m_rightPill = new ui::PillView({m_zoomButton, m_layoutButton, m_sortButton}, 2, 0, this);
    m_batchStack = new QWidget;
    auto* row = new QHBoxLayout(m_batchStack);
    row->setContentsMargins(14, 0, 4, 0);
    row->setSpacing(10);
    // Adding them to the row also makes m_batchStack the parent, and so the owner, of the label
    // and the three buttons, which were created without one.
    for (QWidget* view :
         std::initializer_list<QWidget*>{m_selectionLabel, m_doneButton, m_contactSheetButton, m_batchButton})
        row->addWidget(view);
    m_batchBar = new ui::PillView({m_batchStack}, 0, 4, this);
    m_batchBar->hide();
    // This has to come last: it titles the buttons and ends in placeSubviews, which dereferences
    // the three pills and the batch row.
    setLanguage(m_language);
}

void LibraryFooterView::setLanguage(l10n::AppLanguage language)
{
    m_language = language;
    const auto text = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    setAccessibleName(text(L10N_KEY("照片")));
    m_shuffleButton->setTitle(text(L10N_KEY("打乱照片顺序")));
    m_zoomButton->setTitle(text(L10N_KEY("缩放照片墙")));
    m_layoutButton->setTitle(text(L10N_KEY("网格布局")));
    m_sortButton->setTitle(text(L10N_KEY("排序")));
    m_contactSheetButton->setTitle(text(L10N_KEY("胶片索引")));
    m_doneButton->setTitle(text(L10N_KEY("完成")));
    // The count label and the batch title depend on the count as well as the language, so they are
    // written there. It also places the pills anew, as translated titles differ in width.
    applySelectionTexts();
}

// Visibility is switched before the texts are written, because applySelectionTexts ends in
// placeSubviews, and the mask there takes in only the pills that are not hidden.
void LibraryFooterView::updateSelection(bool isSelecting, int count, int limit)
{
    m_batchBar->setVisible(isSelecting);
    m_shufflePill->setVisible(!isSelecting);
    m_rightPill->setVisible(!isSelecting);
    // Kept so that a later setLanguage can write the same count again without the owner's help.
    m_selectedCount = count;
    m_selectionLimit = limit;
    m_batchButton->setEnabled(count > 0);
    m_contactSheetButton->setEnabled(count > 0);
    m_doneButton->setEnabled(true);
    applySelectionTexts();
}

void LibraryFooterView::applySelectionTexts()
{
    const int count = m_selectedCount;
    const int limit = m_selectionLimit;
    // With a limit of 50, a count of 3 reads 3/50, while 50 or more switches to the limit-reached
    // text, which names the limit and not the count.
    m_selectionLabel->setText(count < limit
                                  ? l10n::AppL10n::format(QStringLiteral("已选 %d/%d 张"), m_language, count, limit)
                                  : l10n::AppL10n::format(QStringLiteral("已选 %d 张 · 已达上限"), m_language, limit));
    // Counts of 0 and 1 share the plain title; from 2 on the title carries the number.
    m_batchButton->setTitle(count < 2
                                ? l10n::AppL10n::string(QStringLiteral("添加边框"), m_language)
                                : l10n::AppL10n::format(QStringLiteral("批量添加边框（%d 张）"), m_language, count));
    placeSubviews();
}

void LibraryFooterView::setShowsLayoutButton(bool shows)
{
    // Returns when nothing would change. isHidden() tells the button's own state, whereas
    // isVisible() would also be false while the right pill is hidden during selection.
    if (m_layoutButton->isHidden() != shows) return;
    m_layoutButton->setVisible(shows);
    // The layout caches its size hint, and placeSubviews reads the pill's hint straight away,
    // before a posted layout request could refresh it.
    m_rightPill->layout()->invalidate();
    placeSubviews();
}

void LibraryFooterView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSubviews();
}

// The shuffle pill at the left edge, the right pill at the right edge, the batch bar centred,
// each centred vertically. Only the pills take clicks: the footer's mask is their outline.
void LibraryFooterView::placeSubviews()
{
    const auto centredVertically = [this](QWidget* view, int x) {
        const QSize size = view->sizeHint();
        // A pill 32 high lands at y = (40 - 32) / 2 = 4.
        view->setGeometry(QRect(QPoint(x, (height - size.height()) / 2), size));
    };
    centredVertically(m_shufflePill, 0);
    centredVertically(m_rightPill, width() - m_rightPill->sizeHint().width());
    // The batch button's title may just have changed: measure the bar afresh.
    m_batchStack->layout()->invalidate();
    m_batchStack->updateGeometry();
    // The bar is placed even while hidden, so it is already centred when it appears: 400 wide in a
    // footer of 900, it starts at x = 250.
    centredVertically(m_batchBar, (width() - m_batchBar->sizeHint().width()) / 2);
    // The pills are direct children, so their geometry is already in the footer's coordinates, as
    // the mask requires.
    QRegion taking;
    for (QWidget* pill :
         {static_cast<QWidget*>(m_shufflePill), static_cast<QWidget*>(m_rightPill), static_cast<QWidget*>(m_batchBar)})
        if (!pill->isHidden()) taking += pill->geometry().adjusted(-2, -2, 2, 4); // their shadow too
    // An empty region would amount to no mask, and the whole footer would take clicks; one pixel
    // in the corner stands in for it.
    setMask(taking.isEmpty() ? QRegion(0, 0, 1, 1) : taking);
}

EdgeFadeView::EdgeFadeView(Edge edge, QWidget* parent) : QWidget(parent), m_edge(edge)
{
    // Mouse events pass to the widgets underneath, so the content under the fade can still be
    // clicked and scrolled.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(edge == Edge::top ? topHeight : bottomHeight);
}

void EdgeFadeView::paintEvent(QPaintEvent*)
{
    // Resolved at each paint and not stored, so a repaint picks up the colour then in force.
    const QColor opaque = ui::Colors::windowBackground.resolvedFor(this);
    // The same colour at alpha 0, so that only the opacity changes along the gradient.
    QColor clear = opaque;
    clear.setAlpha(0);
    QLinearGradient gradient(0, 0, 0, height());
    // Position 0 is the upper end of the widget: a top fade starts opaque there, a bottom fade
    // starts clear.
    gradient.setColorAt(0, m_edge == Edge::top ? opaque : clear);
    gradient.setColorAt(1, m_edge == Edge::top ? clear : opaque);
    QPainter(this).fillRect(rect(), gradient);
}

} // namespace borealith::browser
