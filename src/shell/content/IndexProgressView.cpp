/*
 * Turns an optional count of indexed photos into the capsule's text and bar, and paints the pill
 * behind them. The label, bar value and accessible name are written in setProgress alone; the
 * constructor and setLanguage go through it too, so what is shown matches the stored progress and
 * language. The wording and the arithmetic sit in two static functions that touch no widget and
 * share one test for an unknown total.
 */
#include "shell/content/IndexProgressView.h"

#include "l10n/AppL10n.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

namespace borealith::shell {

namespace {
// Progress moves in thousandths: 12 of 345 is a fraction of 0.0348, and int() cuts 34.8 down to
// 34.
constexpr int kBarSteps = 1000;

// Guards both static functions: past it the optional holds a value and the total is at least 1, so
// nothing divides by zero.
bool isChecking(std::optional<library::PhotoIndexProgress> progress)
{
    return !progress || progress->total < 1;
}
} // namespace

IndexProgressView::IndexProgressView(QWidget* parent)
    : QWidget(parent),
      m_bar(new QProgressBar(this)),
      m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("library-index-progress"));
    m_bar->setFixedWidth(88);
    m_bar->setFixedHeight(6);
    m_bar->setRange(0, kBarSteps);
    m_bar->setTextVisible(false);
    m_label->setFont(ui::Fonts::system(12, QFont::Medium));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    row->addWidget(m_bar, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setProgress(std::nullopt);
}

QString IndexProgressView::text(std::optional<library::PhotoIndexProgress> progress, l10n::AppLanguage language)
{
    if (isChecking(progress)) return l10n::AppL10n::string(L10N_KEY("正在检查目录变更…"), language);
    return l10n::AppL10n::string(L10N_KEY("正在更新本地索引"), language) + QStringLiteral(" · ") +
        QString::number(progress->completed) + QLatin1Char('/') + QString::number(progress->total);
}

double IndexProgressView::fraction(std::optional<library::PhotoIndexProgress> progress)
{
    if (isChecking(progress)) return 0;
    // A count past the total, such as 350 of 345, fills the bar, while text() still prints
    // 350/345.
    return std::clamp(double(progress->completed) / double(progress->total), 0.0, 1.0);
}

void IndexProgressView::setProgress(std::optional<library::PhotoIndexProgress> progress)
{
    m_progress = progress;
    const QString shown = text(progress, m_language);
    m_label->setText(shown);
    m_bar->setValue(int(fraction(progress) * kBarSteps));
    setAccessibleName(shown);
    // The text's width changes with its digits and language, so the capsule is fitted to it again
    // each time.
    adjustSize();
}

void IndexProgressView::setLanguage(l10n::AppLanguage language)
{
    m_language = language;
    setProgress(m_progress);
}

void IndexProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the outline, 1 wide and centred on the path, from being
    // cut at the widget's edge.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, ui::Colors::pillFill.resolvedFor(this));
    painter.setPen(QPen(ui::Colors::hairline.resolvedFor(this), 1));
    painter.drawPath(capsule);
}

} // namespace borealith::shell
