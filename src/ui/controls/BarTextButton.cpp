/*
 * Draws a text button with an optional key hint, which either clicks or, given a hold handler,
 * reports the start and end of a press. A left press with that handler bypasses the base class, so
 * no click follows. The hold then ends through `endHold`, whether by release, hiding, disabling or
 * the window losing activation. Layout and painting share `labelWidth`, so the text stays centred.
 */
#include "ui/controls/BarTextButton.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/commands/ShortcutHint.h"
#include "ui/look/UnsplitPainting.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace borealith::ui {

namespace {
constexpr int kHeight = 26;
constexpr int kHorizontalPadding = 22;
const QString kHintGap = QStringLiteral("  ");

QFont titleFont(bool active)
{
    return Fonts::system(12, active ? QFont::DemiBold : QFont::Normal);
}

QFont hintFont()
{
    return Fonts::monospaced(10.5);
}

} // namespace

QList<QFont> BarTextButton::fonts()
{
    return {titleFont(false), titleFont(true), hintFont()};
}


BarTextButton::BarTextButton(const QString& title, std::optional<QString> shortcut, const QString& identifier,
                             QWidget* parent)
    : HoverButton(parent),
      m_shortcut(std::move(shortcut))
{
    setObjectName(identifier);
    // Needs `m_shortcut` already set, as the tooltip is composed from it.
    setTitle(title);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onClick) m_onClick();
    });
}

void BarTextButton::setTitle(const QString& title)
{
    // Compared before setText overwrites the old title; the name and tooltip are set either way,
    // the layout only on a change.
    const bool changed = title != text();
    setText(title);
    setAccessibleName(title);
    setToolTip(m_shortcut ? withShortcutHint(title, *m_shortcut) : title);
    if (!changed) return; // the same text lays out and repaints nothing
    updateGeometry();
    update();
}

void BarTextButton::setActive(bool active)
{
    if (active == m_isActive) return;
    m_isActive = active;
    update();
}

double BarTextButton::labelWidth() const
{
    double width = QFontMetricsF(titleFont(m_isActive)).horizontalAdvance(text());
    // The gap is measured in the hint font because it is drawn as part of the hint.
    if (m_shortcut) width += QFontMetricsF(hintFont()).horizontalAdvance(kHintGap + *m_shortcut);
    return width;
}

QSize BarTextButton::sizeHint() const
{
    return {int(std::ceil(labelWidth())) + kHorizontalPadding, kHeight};
}

QColor BarTextButton::backgroundFill() const
{
    // Active wins over hover and press, so an active button looks the same under the pointer.
    if (m_isActive) return Colors::controlHoverFill.resolvedFor(this);
    if (isHovering() || isDown()) return Colors::controlFill.resolvedFor(this);
    return Qt::transparent;
}

void BarTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QColor fill = backgroundFill();
    if (fill.alpha() > 0) fillCapsule(painter, bounds, fill);
    FocusRing::paintIfFocused(painter, *this, bounds, bounds.height() / 2);

    const QFont title = titleFont(m_isActive);
    const QFontMetricsF titleMetrics(title);
    // Title and hint are centred as one run: a 60-wide label in a 100-wide button starts at 50 -
    // 30 = 20.
    const double left = bounds.center().x() - labelWidth() / 2;
    // drawText at a point takes the baseline, not the top. With ascent 12 and descent 4 in 26
    // pixels it lies at 13 + 4 = 17, so the line spans 5 to 21. The smaller hint shares this
    // baseline.
    const double baseline = bounds.center().y() + (titleMetrics.ascent() - titleMetrics.descent()) / 2;
    painter.setFont(title);
    painter.setPen((m_isActive ? Colors::label : Colors::secondaryLabel).resolvedFor(this));
    painter.drawText(QPointF(left, baseline), text());
    if (m_shortcut) {
        painter.setFont(hintFont());
        painter.setPen(Colors::tertiaryLabel.resolvedFor(this));
        painter.drawText(QPointF(left + titleMetrics.horizontalAdvance(text()), baseline), kHintGap + *m_shortcut);
    }
}

void BarTextButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_onHold || event->button() != Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    // The hold starts with the press itself; the release ends it wherever the pointer is (the
    // press grabs the mouse), and a held button never clicks.
    m_isHolding = true;
    setActive(true);
    // Called last, so a handler that hides or disables the button finds the hold under way and
    // `endHold` can close it.
    m_onHold(true);
    event->accept();
}

void BarTextButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_isHolding) {
        endHold();
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void BarTextButton::endHold()
{
    // Several events can end the same hold; the flag, cleared before the handler runs, lets only
    // the first report it, even if the handler itself hides the button.
    if (!m_isHolding) return;
    m_isHolding = false;
    setActive(false);
    if (m_onHold) m_onHold(false);
}

void BarTextButton::hideEvent(QHideEvent* event)
{
    // A hidden button may never see the release, which would leave the hold running.
    endHold();
    QAbstractButton::hideEvent(event);
}

void BarTextButton::changeEvent(QEvent* event)
{
    // The release may go to another window once this one is inactive, and a disabled widget gets
    // no mouse events, so both end the hold here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) endHold();
    if (event->type() == QEvent::EnabledChange && !isEnabled()) endHold();
    QAbstractButton::changeEvent(event);
}

} // namespace borealith::ui
