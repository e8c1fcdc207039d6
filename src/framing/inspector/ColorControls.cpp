#include "framing/inspector/ColorControls.h"

#include "framing/inspector/InspectorStyle.h"
#include "ui/ChosenState.h"

#include <QColorDialog>
#include <QPainter>

#include <cmath>

namespace borealith::framing::inspector {

QColor colorFromStoredHex(const QString& text)
{
    QString digits = text;
    while (digits.startsWith(QLatin1Char('#'))) digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('#'))) digits.chop(1);
    bool ok = false;
    qint64 value = digits.toLongLong(&ok, 16);
    // toLongLong accepts surrounding spaces and a "0x" prefix; the stored code may not.
    if (!ok || digits.trimmed() != digits || digits.contains(QLatin1Char('x'), Qt::CaseInsensitive)) value = 0;
    const auto bits = quint64(value);
    return QColor::fromRgb(int((bits >> 16) & 0xFF), int((bits >> 8) & 0xFF), int(bits & 0xFF));
}

QString hexFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const auto component = [](float value) {
        const double limited = std::isfinite(value) ? std::clamp(double(value), 0.0, 1.0) : 0.0;
        return int(std::lround(limited * 255));
    };
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void paintSwatch(QPainter& painter, const QWidget* widget, const QRectF& frame, const QColor& color, bool selected,
                 double diameter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(frame.center().x() - diameter / 2, frame.center().y() - diameter / 2, diameter, diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(circle);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style::primaryFill(widget, 0.22), 1));
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    if (selected) {
        painter.setPen(QPen(style::inkColor(widget), 1.5));
        painter.drawEllipse(circle.adjusted(-3 + 0.75, -3 + 0.75, 3 - 0.75, 3 - 0.75));
    }
}

SwatchButton::SwatchButton(double diameter, QWidget* parent) : QAbstractButton(parent), m_diameter(diameter)
{
    setCursor(Qt::PointingHandCursor);
    ui::showChosen(this, false);
    setFixedSize(sizeHint());
}

void SwatchButton::setColor(const QColor& color, bool selected)
{
    ui::showChosen(this, selected);
    if (color == m_color && selected == m_selected) return;
    m_color = color;
    m_selected = selected;
    update();
}

QSize SwatchButton::sizeHint() const
{
    const int side = int(std::ceil(m_diameter + 6));
    return {side, side};
}

void SwatchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSwatch(painter, this, rect(), m_color, m_selected, m_diameter);
}

ColorWell::ColorWell(const QString& title, QWidget* parent) : QAbstractButton(parent), m_title(title)
{
    setAccessibleName(title);
    setToolTip(title);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, &ColorWell::pick);
}

void ColorWell::setBinding(ui::Binding<QColor> binding)
{
    m_binding = std::move(binding);
    const QColor color = m_binding.get();
    if (color != m_color) {
        m_color = color;
        update();
    }
}

QSize ColorWell::sizeHint() const
{
    return {30, 18};
}

void ColorWell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF well = QRectF(rect()).adjusted(4.5, 2.5, -4.5, -2.5);
    painter.setPen(QPen(style::primaryFill(this, 0.25), 1));
    painter.setBrush(m_color);
    painter.drawRoundedRect(well, 3, 3);
}

void ColorWell::pick()
{
    if (!m_binding.set) return;
    const QColor picked = QColorDialog::getColor(m_color, this, m_title);
    if (picked.isValid()) m_binding.set(picked);
}

} // namespace borealith::framing::inspector
