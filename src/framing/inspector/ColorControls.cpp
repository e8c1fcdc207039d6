/*
 * Converts between stored colour codes and QColor, and implements the two controls that edit a
 * colour. The two treat input differently: colorFromStoredHex() always yields some colour, while
 * the code field asks parsedHexColor() and writes only what that accepts. Both controls are
 * refreshed by calling setBinding() again.
 */
#include "framing/inspector/ColorControls.h"

#include "composition/ColorHex.h"
#include "ui/look/InspectorStyle.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/look/FocusRing.h"

#include <QColorDialog>
#include <QPainter>
#include <QSignalBlocker>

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
    // Going through an unsigned type makes a negative number wrap, so "-1" has all bits set and
    // its low 24 give white. "#FF8000" splits into 255, 128 and 0.
    const auto bits = quint64(value);
    return QColor::fromRgb(int((bits >> 16) & 0xFF), int((bits >> 8) & 0xFF), int(bits & 0xFF));
}

QString hexFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const auto component = [](float value) {
        // NaN and both infinities become 0, since lround() has no usable result for them. A
        // component of 0.5 gives 127.5, rounded to 128 and written as "80".
        const double limited = std::isfinite(value) ? std::clamp(double(value), 0.0, 1.0) : 0.0;
        return int(std::lround(limited * 255));
    };
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

ui::ColorSwatch* inspectorSwatch(QWidget* parent)
{
    constexpr ui::SwatchGeometry geometry{15, 2.25, 1.5, 0.22};
    auto* swatch = new ui::ColorSwatch(geometry, parent);
    swatch->setFixedSize(21, 21);
    return swatch;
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
    // From 30 by 18 this leaves a well of 21 by 13 with room for the focus ring, which reaches 2.5
    // pixels further out and so just touches the top and bottom edges. The half pixels put the
    // 1-pixel border on whole pixels.
    const QRectF well = QRectF(rect()).adjusted(4.5, 2.5, -4.5, -2.5);
    painter.setPen(QPen(ui::InspectorStyle::primaryFill(this, 0.25), 1));
    painter.setBrush(m_color);
    painter.drawRoundedRect(well, 3, 3);
    ui::FocusRing::paintIfFocused(painter, *this, well.adjusted(-2.5, -2.5, 2.5, 2.5), 5);
}

void ColorWell::pick()
{
    if (!m_binding.set) return;
    const QColor picked = QColorDialog::getColor(m_color, this, m_title);
    // A cancelled dialog returns an invalid colour, and the stored one stays.
    if (picked.isValid()) m_binding.set(picked);
}

ColorCodeField::ColorCodeField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &ColorCodeField::typed);
}

// Called on every refresh, so it must not disturb typing. With "#112233" stored and "#1122" typed,
// the stored code still equals m_shownCode and the text stays; once a swatch stores "#FFFFFF" they
// differ, and the field shows the new code and drops the mark.
void ColorCodeField::setBinding(ui::Binding<QString> binding, const QString& invalidNote)
{
    m_binding = std::move(binding);
    m_invalidNote = invalidNote;
    if (m_invalid) setAccessibleDescription(m_invalidNote);
    const QString stored = m_binding.get ? m_binding.get() : QString();
    // What the user typed stays while the stored colour is the one it left in place.
    if (m_invalid && stored == m_shownCode) return;
    m_shownCode = stored;
    // Setting an equal text would still move the cursor to the end, in the middle of the user's
    // typing.
    if (stored != text()) {
        const QSignalBlocker blocker(this);
        setText(stored);
    }
    showInvalid(!composition::parsedHexColor(stored).has_value());
}

void ColorCodeField::typed(const QString& code)
{
    const bool names = composition::parsedHexColor(code).has_value();
    showInvalid(!names);
    if (!names || !m_binding.set) return;
    // Remembered so that the next invalid edit is compared with this code: after "#112233" is
    // written, deleting a digit leaves "#11223" on screen.
    m_shownCode = code;
    m_binding.set(code);
}

void ColorCodeField::showInvalid(bool invalid)
{
    m_invalid = invalid;
    ui::InspectorStyle::setFieldInvalid(this, invalid);
    setAccessibleDescription(invalid ? m_invalidNote : QString());
}

} // namespace borealith::framing::inspector
