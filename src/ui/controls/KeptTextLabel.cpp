/*
 * Paints a label from a text layout kept between paints. paintEvent() first lets paintsPlainText()
 * decide whether the label is simple enough; if not, QLabel paints it. Otherwise the text, font,
 * resolution, rectangle and flags form a key, and keptFor() returns the layout for it, making a
 * new one when the key differs. Lines are laid out from the left at the origin, and alignment is
 * applied only as they are drawn.
 */
#include "ui/controls/KeptTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

namespace borealith::ui {

bool KeptTextLabel::paintsPlainText() const
{
    const QString& shown = text();
    if (shown.isEmpty() || !isEnabled() || shown.isRightToLeft()) return false;
    if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText) return false;
    if (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown)) return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    // Tabs, length variants and mnemonics are drawText's business.
    if (shown.contains(u'\t') || shown.contains(QChar(0x9c)) || (buddy() && shown.contains(u'&'))) return false;
    const QFont& face = font();
    if (face.underline() || face.overline() || face.strikeOut()) return false;
    // A style sheet may give the label colours and boxes of its own.
    return !style()->inherits("QStyleSheetStyle");
}

// The label's rectangle for its text, as QLabel finds it: inside the contents, the margin and
// the indent (half an x beside a frame when the indent is left unset).
QRect KeptTextLabel::textRect() const
{
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int inset = indent();
    // With no indent set and a frame present, an x 8 pixels wide and a margin of 1 give an inset
    // of 8 / 2 - 1 = 3.
    if (inset < 0 && frameWidth()) inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0) {
        if (align & Qt::AlignLeft) rect.setLeft(rect.left() + inset);
        if (align & Qt::AlignRight) rect.setRight(rect.right() - inset);
        if (align & Qt::AlignTop) rect.setTop(rect.top() + inset);
        if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - inset);
    }
    return rect;
}

// The lines QPainter::drawText lays out for these inputs: the same text engine, options, line
// width, leading and whole-pixel line positions, stopping below the rectangle as it does.
const KeptTextLabel::Kept& KeptTextLabel::keptFor(const Inputs& inputs)
{
    // One layout is held at a time, so the returned reference is good until the next call with
    // other inputs.
    if (m_kept && m_kept->inputs == inputs) return *m_kept;
    ++m_layouts;
    QString lines = inputs.text;
    lines.replace(u'\r', u' ');
    // QTextLayout breaks lines at the Unicode line separator, not at a newline character.
    lines.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(lines, inputs.font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment((inputs.flags & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
    layout->setTextOption(option);
    // Keeps the shaped glyphs after endLayout(); without it each draw would shape the text again
    // and the kept layout would save little.
    layout->setCacheEnabled(true);

    const bool wraps = inputs.flags & Qt::TextWordWrap;
    // Unwrapped text gets a width no label reaches, so it breaks only at separators.
    const qreal lineWidth = wraps ? std::max<qreal>(0, inputs.rect.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(inputs.font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Tested after the line is added, so there is at least one line and the last may be cut by
        // the edge. In a rectangle 30 high, the second line above ends at 31.4 and no third is
        // made.
        if (height >= inputs.rect.height()) break;
    }
    layout->endLayout();
    m_kept = Kept{inputs, std::move(layout), width, height};
    return *m_kept;
}

void KeptTextLabel::paintEvent(QPaintEvent* event)
{
    if (!paintsPlainText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect rect = textRect();
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
        (wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The painter's font and the resolution are part of the key, so a label moved to a screen of
    // another density is laid out afresh.
    const Kept& kept = keptFor({text(), painter.font(), logicalDpiY(), rect, flags});

    // The pen QStyle::drawItemText takes for the label's text.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));

    const QRectF box(rect);
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = box.height() - kept.height;
    else if (flags & Qt::AlignVCenter)
        top = (box.height() - kept.height) / 2;
    // The left edge of the whole block serves the overflow test alone; each line is aligned by its
    // own advance below.
    qreal left = 0;
    if (flags & Qt::AlignRight)
        left = box.width() - kept.width;
    else if (flags & Qt::AlignHCenter)
        left = (box.width() - kept.width) / 2;
    const bool clips = !box.contains(QRectF(box.x() + left, box.y() + top, kept.width, kept.height));
    // Clipping is set up only for text that overflows, and intersecting keeps any clip already in
    // force.
    if (clips) painter.setClipRect(box, Qt::IntersectClip);
    for (int i = 0; i < kept.layout->lineCount(); ++i) {
        const QTextLine line = kept.layout->lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = box.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (box.width() - advance) / 2;
        line.draw(&painter, QPointF(box.x() + x, box.y() + top));
    }
}

} // namespace borealith::ui
