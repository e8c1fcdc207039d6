/*
 * Draws a font pairing as a two-line chip, fitting the title to the current width. titleWidth()
 * gives the room, titleFont() picks a size for it, and shownTitle() cuts whatever is still too
 * wide at that size; paintEvent() uses both, so the drawn title matches what these methods report.
 * Nothing is cached, so a resize needs no update step.
 */
#include "magazine/inspector/FontPairChip.h"

#include "magazine/inspector/TextFontGrid.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace borealith::magazine {

namespace {

constexpr int kMinimumHeight = 42;
constexpr double kRadius = 7;
constexpr double kPadding = 8;
constexpr double kTitleSize = 15;
constexpr double kSubtitleSize = 8;
// A title too wide for its chip is drawn smaller, down to this share of its size, before it is
// cut: "Magazine Serif" fits a chip of the narrowest inspector whole.
constexpr double kSmallestTitleScale = 0.6;
// The subtitle's secondary shade, which reads at 4.5:1 on the chip's own fill.
constexpr float kSubtitleOpacity = 0.7f;

} // namespace

FontPairChip::FontPairChip(framemodel::MagazineFontPair pair, const QString& title, ui::DynamicColor background,
                           QWidget* parent)
    : QAbstractButton(parent),
      m_pair(pair),
      m_subtitle(framemodel::displayName(framemodel::displayFont(pair)) + QStringLiteral(" + ") +
                 framemodel::displayName(framemodel::textFont(pair))),
      m_background(background)
{
    // The title lives in the button's own text, which titleFont() and shownTitle() measure.
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(m_subtitle);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize FontPairChip::sizeHint() const
{
    return {120, kMinimumHeight + 4};
}

QSize FontPairChip::minimumSizeHint() const
{
    // The tiny width lets a layout squeeze the chip; the title then shrinks and is cut.
    return {10, kMinimumHeight};
}

double FontPairChip::titleWidth() const
{
    // Must equal the width of `inner` in paintEvent(): the 1 is the box's half-point inset on both
    // sides. A chip 120 wide leaves 103.
    return std::max(0.0, width() - 1 - 2 * kPadding);
}

QFont FontPairChip::titleFont() const
{
    const auto face = [this](double size) {
        return chipFont(framemodel::displayFont(m_pair), size, framemodel::FontWeight::semibold);
    };
    QFont font = face(kTitleSize);
    const double natural = QFontMetricsF(font).horizontalAdvance(text());
    const double room = titleWidth();
    // The second test keeps an empty title from being a division by zero below.
    if (natural <= room || natural <= 0) return font;
    // One step smaller than the exact share, since advances do not scale exactly with the size.
    const double size = std::max(kTitleSize * kSmallestTitleScale, std::floor(kTitleSize * room / natural));
    return face(size);
}

QString FontPairChip::shownTitle() const
{
    // Measured in the already reduced font, so a title that fits after shrinking keeps its full
    // text.
    return QFontMetrics(titleFont()).elidedText(text(), Qt::ElideRight, int(titleWidth()));
}

void FontPairChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = m_background.resolvedFor(this);
    // Pressing doubles the fill's opacity, capped at 1, the highest alpha a colour can have.
    if (isDown()) fill.setAlphaF(std::min(1.0f, fill.alphaF() * 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kRadius, kRadius);

    const QRectF inner = box.adjusted(kPadding, 4, -kPadding, -4);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(titleFont());
    // Read after setFont(), since the metrics describe the font the painter has at that moment.
    const QFontMetrics titleMetrics = painter.fontMetrics();
    const double titleHeight = titleMetrics.height();
    const double subtitleHeight = kSubtitleSize + 4;
    // Centres both lines as one block: at a height of 46, `inner` is 37 high, and an 18-point
    // title leaves (37 - 18 - 2 - 12) / 2 = 2.5 above. A title too tall for that starts at the top
    // of `inner`, not above it.
    const double top = inner.top() + std::max(0.0, (inner.height() - titleHeight - 2 - subtitleHeight) / 2);
    painter.drawText(QRectF(inner.left(), top, inner.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     shownTitle());
    QColor secondary = palette().color(QPalette::WindowText);
    secondary.setAlphaF(kSubtitleOpacity);
    painter.setPen(secondary);
    painter.setFont(ui::Fonts::monospaced(kSubtitleSize));
    painter.drawText(QRectF(inner.left(), top + titleHeight + 2, inner.width(), subtitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_subtitle, Qt::ElideRight, int(inner.width())));
    ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), kRadius + 0.5);
}

} // namespace borealith::magazine
