/*
 * Shows the model's preview pages through a stack with a busy indicator at index 0 and the page
 * with its navigation row at index 1. The buttons just ask the model to change the page, and
 * refresh reads the page number back from it, so the pane holds no page number of its own. The
 * page view paints from a scaled copy that it keeps until the page, the space or the pixel ratio
 * changes.
 */
#include "contactsheet/views/ContactSheetPreviewPane.h"

#include "l10n/AppL10n.h"
#include "contactsheet/ContactSheetModel.h"
#include "ui/look/SymbolIcons.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace borealith::contactsheet {

// One page image, scaled to fit with its aspect kept, over a soft shadow. The scaled copy is
// made once per page and size: the preview pages are far larger than the pane.
class ContactSheetPageView : public QWidget {
public:
    explicit ContactSheetPageView(QWidget* parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void setPage(const QImage& page)
    {
        // Copies of a QImage that share their data have the same cache key, so a refresh that
        // brings the same page costs neither a comparison of pixels nor a new scaling.
        if (page.cacheKey() == m_page.cacheKey()) return;
        m_page = page;
        // Dropping the copy forces the next paint to scale again; a new page of the same size
        // would otherwise go on showing the old picture.
        m_scaled = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_page.isNull()) return;
        const qreal ratio = devicePixelRatioF();
        // Leaves 4 points on each side for the shadow. In a view of 408 x 308 a page of 3000 x
        // 1500 is fitted into 400 x 300, becomes 400 x 200 and is placed at (4, 54). A view too
        // small for the margin gives an empty size and paints nothing.
        const QSize fitted = m_page.size().scaled(size() - QSize(8, 8), Qt::KeepAspectRatio);
        if (fitted.isEmpty()) return;
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        // The copy is measured in device pixels: 400 x 200 at a ratio of 2 needs 800 x 400. A
        // resize or a move to a screen with another ratio thus shows up as a size mismatch.
        if (m_scaled.size() != fitted * ratio) {
            m_scaled = m_page.scaled(fitted * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(ratio);
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Black at 18 %, 8 points soft, 2 points down.
        for (int step = 8; step >= 1; --step) {
            // The layers shrink from 4 points beyond the page to half a point, each with an alpha
            // of 5 out of 255. They overlap more and more toward the page, which makes the edge
            // soft.
            QPainterPath shadow;
            shadow.addRoundedRect(
                QRectF(target.translated(0, 2)).adjusted(-step / 2.0, -step / 2.0, step / 2.0, step / 2.0), step / 2.0,
                step / 2.0);
            painter.fillPath(shadow, QColor(0, 0, 0, int(0.18 * 255 / 8)));
        }
        painter.drawImage(target, m_scaled);
    }

private:
    QImage m_page;
    QImage m_scaled;
};

// Members are initialized in the order the header declares them, so m_pages and m_navigation must
// stay declared before the widgets that take them as parent.
ContactSheetPreviewPane::ContactSheetPreviewPane(ContactSheetModel& model, l10n::AppLanguage language, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_stack(new QStackedLayout),
      m_progress(new QProgressBar),
      m_pages(new QWidget),
      m_page(new ContactSheetPageView(m_pages)),
      m_navigation(new QWidget(m_pages)),
      m_previous(new QToolButton(m_navigation)),
      m_counter(new QLabel(m_navigation)),
      m_next(new QToolButton(m_navigation))
{
    setObjectName(QStringLiteral("contact-sheet-preview"));
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("预览"), language));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->addLayout(m_stack);

    // An equal minimum and maximum make Qt show a busy bar without a percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(160);
    m_progress->setAccessibleName(l10n::AppL10n::string(QStringLiteral("正在生成预览"), language));
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(m_progress, 0, Qt::AlignCenter);
    // Added first, so it has index 0; refresh switches the stack by these indices.
    m_stack->addWidget(waiting);

    auto* pagesLayout = new QVBoxLayout(m_pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->setSpacing(12);
    pagesLayout->addWidget(m_page, 1);
    pagesLayout->addWidget(m_navigation, 0, Qt::AlignHCenter);
    m_stack->addWidget(m_pages);

    auto* navigation = new QHBoxLayout(m_navigation);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->setSpacing(14);
    m_previous->setAutoRaise(true);
    m_previous->setObjectName(QStringLiteral("contact-sheet-previous-page"));
    m_previous->setAccessibleName(l10n::AppL10n::string(QStringLiteral("上一页"), language));
    m_next->setAutoRaise(true);
    tintChevrons();
    m_next->setObjectName(QStringLiteral("contact-sheet-next-page"));
    m_next->setAccessibleName(l10n::AppL10n::string(QStringLiteral("下一页"), language));
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_counter->setFont(digits);
    m_counter->setForegroundRole(QPalette::PlaceholderText);
    navigation->addWidget(m_previous);
    navigation->addWidget(m_counter);
    navigation->addWidget(m_next);
    connect(m_previous, &QToolButton::clicked, this, [this] { m_model.showPreviousPage(); });
    connect(m_next, &QToolButton::clicked, this, [this] { m_model.showNextPage(); });

    // Registered once the widgets that refresh touches are in place. The callback captures this,
    // and m_tokens is the last member declared, so it is destroyed before the other members.
    m_tokens.emplace_back([this] { refresh(); });
}

// Without previews the stack goes back to the indicator and the rest is left as it was. Otherwise
// the model's page number must be a valid index into the previews, counted from 0: page 0 of 3
// reads "1 / 3" with the previous button disabled, page 2 reads "3 / 3" with the next one
// disabled. A single page hides the whole navigation row.
void ContactSheetPreviewPane::refresh()
{
    const std::vector<QImage>& previews = m_model.previews();
    m_stack->setCurrentIndex(previews.empty() ? 0 : 1);
    if (previews.empty()) return;
    const int shown = m_model.shownPreviewPage();
    const int count = int(previews.size());
    m_page->setPage(previews[std::size_t(shown)]);
    m_navigation->setVisible(count >= 2);
    m_counter->setText(QStringLiteral("%1 / %2").arg(shown + 1).arg(count));
    m_counter->setAccessibleName(m_counter->text());
    m_previous->setEnabled(shown > 0);
    m_next->setEnabled(shown < count - 1);
}

// The color is baked into the icons when they are made, so a palette change calls for new ones.
void ContactSheetPreviewPane::tintChevrons()
{
    const QColor tint = palette().color(QPalette::ButtonText);
    m_previous->setIcon(ui::SymbolIcons::icon(QStringLiteral("chevron.left"), 13, tint));
    m_next->setIcon(ui::SymbolIcons::icon(QStringLiteral("chevron.right"), 13, tint));
}

void ContactSheetPreviewPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) tintChevrons();
}

void ContactSheetPreviewPane::paintEvent(QPaintEvent*)
{
    // An alpha of 10 out of 255 darkens whatever ground lies behind the pane, light or dark.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, int(0.04 * 255)));
}

} // namespace borealith::contactsheet
