/*
 * Paints both kinds of chip as a capsule and sizes them from their text. A toggle takes its
 * checked state and font weight from its binding in setBinding() and writes a click back through
 * the same binding; an action chip holds no state and leaves clicked() to its user.
 */
#include "framing/inspector/Chips.h"

#include "ui/look/InspectorStyle.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/look/UnsplitPainting.h"

#include <QPainter>

namespace borealith::framing::inspector {

namespace {

// An invalid stroke colour means no outline. The shape is inset by half a pixel so that a 1-pixel
// line, centred on its edge, stays inside: on the left it covers 0 to 1 instead of -0.5 to 0.5.
void paintCapsule(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& stroke)
{
    const double radius = rect.height() / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(stroke.isValid() ? QPen(stroke, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    const QRectF outline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    ui::paintInBands(painter, rect, [&] { painter.drawRoundedRect(outline, radius, radius); });
}

} // namespace

ChipToggle::ChipToggle(const QString& title, const QString& identifier, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setObjectName(identifier);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // The button has flipped itself by now, so `on` is the new state. A binding without a setter
    // is accepted and the click writes nothing.
    connect(this, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_binding.set) m_binding.set(on);
    });
}

void ChipToggle::setBinding(ui::Binding<bool> binding)
{
    m_binding = std::move(binding);
    // The getter is required here, unlike the setter.
    const bool on = m_binding.get();
    if (on != isChecked()) {
        setChecked(on);
        update();
    }
    // Set even when the state is unchanged: a new chip bound to false already matches its
    // unchecked state, but still needs its font.
    setFont(ui::Fonts::system(11.5, on ? QFont::Medium : QFont::Normal)); // read out as checked or not
}

QSize ChipToggle::sizeHint() const
{
    // Measured in the heavier weight whether on or off, so a chip keeps its width when it is
    // flipped. A text 40 pixels wide gives 58, with 9 on each side.
    const QFont font = ui::Fonts::system(11.5, QFont::Medium);
    return {QFontMetrics(font).horizontalAdvance(text()) + 18, 22};
}

void ChipToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool on = isChecked();
    paintCapsule(painter, rect(), ui::InspectorStyle::primaryFill(this, on ? 0.14 : 0.05),
                 on ? QColor() : ui::InspectorStyle::primaryFill(this, 0.08));
    painter.setFont(font());
    painter.setPen(ui::InspectorStyle::textColor(
        this, on ? ui::InspectorStyle::TextRole::primary : ui::InspectorStyle::TextRole::tertiary));
    painter.drawText(rect(), Qt::AlignCenter, text());
    ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), height() / 2.0);
}

ChipButton::ChipButton(const QString& title, const QString& help, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setToolTip(help.isEmpty() ? title : help);
    setFont(ui::Fonts::system(11));
    setCursor(Qt::PointingHandCursor);
}

QSize ChipButton::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 16, 20};
}

void ChipButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCapsule(painter, rect(), ui::InspectorStyle::primaryFill(this, isDown() ? 0.14 : 0.07), QColor());
    painter.setPen(ui::InspectorStyle::textColor(this, ui::InspectorStyle::TextRole::secondary));
    painter.drawText(rect(), Qt::AlignCenter, text());
    ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), height() / 2.0);
}

} // namespace borealith::framing::inspector
