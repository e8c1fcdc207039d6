/*
 * Paints a square symbol button from stored state and routes its presses to a menu or a click
 * handler. The setters for look and state do nothing when their value is unchanged and otherwise
 * schedule a repaint, and paintEvent reads the result through backgroundFill and cornerRadius.
 * With a menu provider, a left mouse press opens the menu directly, while a click that arrives by
 * another route reaches handleClick and opens it from the event loop.
 */
#include "ui/controls/ChromeButton.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/commands/MenuItem.h"
#include "ui/look/SymbolIcons.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace borealith::ui {

namespace {
constexpr double kRoundedRadius = 7;
} // namespace

ChromeButton::ChromeButton(const QString& symbol, const QString& tooltip, const QString& identifier, int side,
                           double pointSize, QWidget* parent)
    : HoverButton(parent),
      m_baseSymbol(symbol),
      m_currentSymbol(symbol),
      m_pointSize(pointSize),
      m_side(side)
{
    setObjectName(identifier);
    setTitle(tooltip);
    setFixedSize(side, side);
    // Tab can reach the button, but clicking it leaves the keyboard focus where it was, for
    // example in a text field.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, &ChromeButton::handleClick);
}

void ChromeButton::setTitle(const QString& title)
{
    setToolTip(title);
    setAccessibleName(title);
}

void ChromeButton::setCornerStyle(CornerStyle style)
{
    if (style == m_cornerStyle) return;
    m_cornerStyle = style;
    update();
}

void ChromeButton::setGlyphTint(std::optional<DynamicColor> tint)
{
    if (tint == m_glyphTint) return;
    m_glyphTint = std::move(tint);
    update();
}

void ChromeButton::setActive(bool active)
{
    // Unchanged, it repaints nothing: a repaint would also make its pill paint its shadow again.
    if (active == m_isActive) return;
    m_isActive = active;
    if (m_activeSymbol) m_currentSymbol = active ? *m_activeSymbol : m_baseSymbol;
    update();
}

void ChromeButton::setSymbol(const QString& symbol)
{
    if (symbol == m_baseSymbol) return;
    m_baseSymbol = symbol;
    // While the button is active and has an active symbol, the new base symbol is only stored;
    // setActive(false) brings it up later.
    if (!m_isActive || !m_activeSymbol) m_currentSymbol = symbol;
    update();
}

QColor ChromeButton::backgroundFill() const
{
    // Active is tested first, so hovering over an active button does not weaken its fill. The
    // transparent result at the end has alpha 0, which makes paintEvent skip the fill.
    if (m_isActive) return Colors::activeFill.resolvedFor(this);
    if (isHovering()) return Colors::hoverFill.resolvedFor(this);
    return Qt::transparent;
}

double ChromeButton::cornerRadius() const
{
    return m_cornerStyle == CornerStyle::circle ? height() / 2.0 : kRoundedRadius;
}

QSize ChromeButton::sizeHint() const
{
    return {m_side, m_side};
}

void ChromeButton::handleClick()
{
    // A provider takes precedence: m_onClick does not run while one is set, even if openMenu then
    // has nothing to show.
    if (m_menuProvider) {
        // An accessibility or keyboard press: open after the press has been answered.
        QTimer::singleShot(0, this, [self = QPointer(this)] {
            if (self) self->openMenu();
        });
        return;
    }
    if (m_onClick) m_onClick();
}

QMenu* ChromeButton::openMenu()
{
    if (!m_menuProvider) return nullptr;
    return popUpMenuBeside(this, m_menuProvider(), m_opensMenuAbove);
}

void ChromeButton::mousePressEvent(QMouseEvent* event)
{
    if (m_menuProvider && event->button() == Qt::LeftButton) {
        openMenu(); // no button tracking, so no click follows
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void ChromeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QColor fill = backgroundFill();
    if (fill.alpha() > 0) {
        QPainterPath shape;
        shape.addRoundedRect(bounds, cornerRadius(), cornerRadius());
        painter.fillPath(shape, fill);
    }
    FocusRing::paintIfFocused(painter, *this, bounds, cornerRadius());
    QColor tint = (m_glyphTint ? *m_glyphTint : Colors::label).resolvedFor(this);
    // Dims by scaling the tint's own alpha, so a tint that is already translucent stays in
    // proportion: 0.5 becomes 0.2.
    if (!isEnabled()) tint.setAlphaF(tint.alphaF() * 0.4f);
    const QPixmap glyph = SymbolIcons::pixmap(m_currentSymbol, m_pointSize, tint, devicePixelRatioF());
    if (glyph.isNull()) return;
    // Centring needs logical units, not the pixmap's raw pixels. A glyph 28 pixels wide at ratio 2
    // counts as 14, so in a button of side 28 it starts at x = 14 - 7 = 7.
    const QSizeF glyphSize = glyph.deviceIndependentSize();
    painter.drawPixmap(
        QPointF(bounds.center().x() - glyphSize.width() / 2, bounds.center().y() - glyphSize.height() / 2), glyph);
}

} // namespace borealith::ui
