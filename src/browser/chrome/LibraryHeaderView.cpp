/*
 * Builds the header's controls and computes their geometry by hand in placeSubviews, which runs
 * again whenever a text, the inset, the search state or the width changes. The search chip and the
 * search field swap places: a click on the chip leads to revealSearchField, and emptying the field
 * brings the chip back through searchChanged. Queries pass from the field through one cancellable
 * scheduled call to onQueryChange. Visibility must be set before placeSubviews runs, since it
 * reserves room only for what is not hidden.
 */
#include "browser/chrome/LibraryHeaderView.h"

#include "l10n/AppL10n.h"
#include "ui/controls/ChromeButton.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/controls/PillView.h"
#include "ui/look/FollowAppearance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace borealith::browser {

namespace {

constexpr int kSideGap = 12; // between the title, the switcher and the trailing controls
constexpr int kTrailingSpacing = 8;
constexpr int kSearchWidth = 200;
constexpr int kSearchMinimumWidth = 120;

} // namespace

// The clock is held by reference, so it must outlive the header.
LibraryHeaderView::LibraryHeaderView(QWidget* parent, platform::Clock& clock) : QWidget(parent), m_clock(clock)
{
    setObjectName(QStringLiteral("library-header"));
    setFixedHeight(height);

    m_titleStack = new QWidget(this);
    auto* titles = new QVBoxLayout(m_titleStack);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(1);
    m_titleLabel = new ui::ElidedLabel(Qt::ElideMiddle, m_titleStack);
    m_titleLabel->setObjectName(QStringLiteral("library-title"));
    m_titleLabel->setFont(ui::Fonts::headerTitle());
    m_countLabel = new QLabel(m_titleStack);
    m_countLabel->setObjectName(QStringLiteral("library-count"));
    m_countLabel->setFont(ui::Fonts::headerSubtitle());
    ui::tintText(m_countLabel, ui::Colors::secondaryLabel);
    titles->addWidget(m_titleLabel);
    titles->addWidget(m_countLabel);

    m_modeSwitcher = new ModeSwitcher(this);

    m_infoButton = new ui::ChromeButton(QStringLiteral("info.circle"), QString(),
                                        QStringLiteral("header-info"), 32, 15);
    m_infoButton->setActiveSymbol(QStringLiteral("info.circle.fill"));
    m_filterButton = new ui::ChromeButton(QStringLiteral("line.3.horizontal.decrease"), QString(),
                                          QStringLiteral("header-filter"), 32, 15);
    m_searchButton = new ui::ChromeButton(QStringLiteral("magnifyingglass"), QString(),
                                          QStringLiteral("header-search"), 32, 15);
    m_searchButton->setCornerStyle(ui::ChromeButton::CornerStyle::circle);
    // The guarded pointer turns null when the header is destroyed, so a late click handler does
    // nothing.
    QPointer<LibraryHeaderView> self(this);
    m_searchButton->setOnClick([self] {
        if (self) self->revealSearchField();
    });

    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("header-search-field"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->hide();
    // textChanged also fires when code sets the text, so a query set that way is delivered like a
    // typed one.
    connect(m_searchField, &QLineEdit::textChanged, this, &LibraryHeaderView::searchChanged);

    m_toolPill = new ui::PillView({m_infoButton, m_filterButton}, 0, 2, this);
    m_searchChip = new ui::PillView({m_searchButton}, 0, 2, this);
    // Comes after the last control is created, because it names them and then calls placeSubviews,
    // which measures the switcher, both pills and the title.
    setLanguage(l10n::AppLanguage::simplifiedChinese);
}

void LibraryHeaderView::setLanguage(l10n::AppLanguage language)
{
    const auto text = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    setAccessibleName(text(L10N_KEY("图库")));
    m_modeSwitcher->setLanguage(language);
    m_infoButton->setTitle(text(L10N_KEY("图库信息")));
    m_filterButton->setTitle(text(L10N_KEY("筛选照片")));
    m_searchButton->setTitle(text(L10N_KEY("搜索")));
    m_searchField->setPlaceholderText(text(L10N_KEY("搜索照片")));
    m_searchField->setAccessibleName(text(L10N_KEY("搜索照片")));
    // The field's own clear button comes unnamed; a screen reader would announce a bare button.
    for (QToolButton* clear : m_searchField->findChildren<QToolButton*>())
        clear->setAccessibleName(text(L10N_KEY("清除搜索")));
    placeSubviews();
}

void LibraryHeaderView::setTitles(const QString& title, const QString& count)
{
    m_titleLabel->setText(title);
    m_countLabel->setText(count);
    placeSubviews();
}

void LibraryHeaderView::setLeadingInset(int inset)
{
    // A negative inset counts as 0, which keeps the title from starting outside the header.
    m_leadingInset = std::max(0, inset);
    placeSubviews();
}

// May be called while the field is already open: it then merely returns the focus to it and leaves
// the text alone.
void LibraryHeaderView::revealSearchField()
{
    m_searchField->show();
    m_searchChip->hide();
    placeSubviews();
    m_searchField->setFocus(Qt::OtherFocusReason);
}

void LibraryHeaderView::searchChanged(const QString& query)
{
    // Cancelling comes first for both branches. Typing "a" and then "ab" within 0.18 s delivers
    // only "ab", and a cleared field is not followed by the query that was still waiting.
    m_queryTask.cancel();
    if (!query.isEmpty()) {
        QPointer<LibraryHeaderView> self(this);
        // The query is captured by value and the header through a guarded pointer, as the call
        // runs later, when either could be gone. onQueryChange is looked up at that moment, so a
        // handler installed during the wait is the one used.
        m_queryTask = m_clock.schedule(platform::seconds(queryDelaySeconds), [self, query] {
            if (self && self->onQueryChange) self->onQueryChange(query);
        });
        return;
    }
    if (onQueryChange) onQueryChange(QString());
    // The callback has just run and may have put new text in the field, so the field is asked
    // again before it is hidden.
    if (m_searchField->text().isEmpty()) {
        m_searchField->hide();
        m_searchChip->show();
        placeSubviews();
    }
}

// The title at its inset, the trailing controls 12 from the right edge, and the switcher at the
// centre unless a side needs the room: it keeps its size and moves, the title elides, and the
// search field shrinks to no less than 120.
void LibraryHeaderView::placeSubviews()
{
    const int middle = height / 2;
    const QSize switcherSize = m_modeSwitcher->sizeHint();
    const QSize toolSize = m_toolPill->sizeHint();
    const QSize chipSize = m_searchChip->sizeHint();

    const int titleNeed = m_titleStack->sizeHint().width();
    // isHidden() is used because isVisible() would be false for the children until the header
    // itself is shown, and a first placement would then leave out the chip.
    const int fixedTrailing = toolSize.width() + (!m_searchChip->isHidden() ? chipSize.width() + kTrailingSpacing : 0);
    int fieldWidth = 0;
    if (!m_searchField->isHidden()) {
        // The title's width is not subtracted, so the title gives up its room before the field
        // shrinks. With an inset of 20, a switcher of 240 and a tool pill of 68, a header of 900
        // leaves 528, capped to 200; one of 540 leaves 168, used as it is; one of 450 leaves 78,
        // raised to 120.
        const int room = width() - m_leadingInset - kSideGap - switcherSize.width() - kSideGap - kSideGap -
            fixedTrailing - kTrailingSpacing;
        fieldWidth = std::clamp(room, kSearchMinimumWidth, kSearchWidth);
    }
    const int trailingWidth = fixedTrailing + (fieldWidth > 0 ? fieldWidth + kTrailingSpacing : 0);
    const int trailingLeft = width() - kSideGap - trailingWidth;

    // From here x walks rightwards over the field, the tool pill and the chip; the total width was
    // taken off the right edge beforehand, so the last one shown ends 12 from it.
    int x = trailingLeft;
    if (fieldWidth > 0) {
        m_searchField->setGeometry(x, middle - 14, fieldWidth, 28);
        x += fieldWidth + kTrailingSpacing;
    }
    m_toolPill->setGeometry(QRect(QPoint(x, middle - toolSize.height() / 2), toolSize));
    x += toolSize.width() + kTrailingSpacing;
    if (!m_searchChip->isHidden())
        m_searchChip->setGeometry(QRect(QPoint(x, middle - chipSize.height() / 2), chipSize));

    const int centred = (width() - switcherSize.width()) / 2;
    const int latest = trailingLeft - kSideGap - switcherSize.width();
    // At most 120 of the title's width is defended against the switcher; a longer title elides.
    const int earliest = m_leadingInset + std::min(titleNeed, 120) + kSideGap;
    // The trailing side wins over the title, because earliest is itself capped at latest. With the
    // sizes above and a long title, a header of 900 keeps the centre, 330; at 700 the centre would
    // be 230, but latest is 160, so the switcher moves to 160.
    const int switcherLeft = std::max(std::min(centred, latest), std::min(earliest, latest));
    m_modeSwitcher->setGeometry(QRect(QPoint(switcherLeft, middle - switcherSize.height() / 2), switcherSize));

    // The title gets what is left before the switcher, 160 - 12 - 20 = 128 in that narrower case,
    // but no more than it needs and never a negative width.
    const int titleWidth = std::max(0, std::min(titleNeed, switcherLeft - kSideGap - m_leadingInset));
    const int titleHeight = m_titleStack->sizeHint().height();
    m_titleStack->setGeometry(m_leadingInset, middle - titleHeight / 2, titleWidth, titleHeight);
}

void LibraryHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSubviews();
}

} // namespace borealith::browser
