/*
 * Draws a flat capsule button whose look and checked state follow a flag that its owner sets
 * through setSelectedSegment. A click leaves the flag alone and only reports itself, so the owner
 * decides what becomes selected. Painting reads the flag, which is why the setter asks for a
 * repaint after changing it.
 */
#include "browser/chrome/ModeSegmentButton.h"

#include "l10n/AppL10n.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/look/UnsplitPainting.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>

namespace borealith::browser {

namespace {
constexpr int kHeight = 28;
constexpr int kHorizontalPadding = 24;
} // namespace

ModeSegmentButton::ModeSegmentButton(const QString& title, const QString& identifier, QWidget* parent)
    : QPushButton(title, parent)
{
    // Checkable for assistive technology only: a click leaves the state to the owner.
    setCheckable(true);
    // QAbstractButton has already flipped the checked state when clicked arrives, so this puts it
    // back to the flag. A slot the owner connects later runs after this one and can still select
    // the segment.
    connect(this, &QAbstractButton::clicked, this, [this] { setChecked(m_isSelectedSegment); });
    setObjectName(identifier);
    setAccessibleName(title);
    setFlat(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::Fonts::system(13, QFont::Medium));
}

void ModeSegmentButton::setSelectedSegment(bool selected)
{
    if (selected == m_isSelectedSegment) return;
    m_isSelectedSegment = selected;
    // Assistive technology reads the selection as the checked state, in its own language.
    setChecked(selected);
    update();
}

QSize ModeSegmentButton::sizeHint() const
{
    // Measured in the heavier font of the selected state whatever the current state, so the hint
    // does not change with the selection. A text 30.2 wide gives 31 + 24 = 55.
    const QFontMetricsF metrics(ui::Fonts::system(13, QFont::DemiBold));
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + kHorizontalPadding, kHeight};
}

void ModeSegmentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_isSelectedSegment || underMouse() || isDown())
        ui::fillCapsule(painter, QRectF(rect()),
                        (m_isSelectedSegment ? ui::Colors::ink : ui::Colors::hoverFill).resolvedFor(this));
    painter.setFont(ui::Fonts::system(13, m_isSelectedSegment ? QFont::DemiBold : QFont::Normal));
    painter.setPen((m_isSelectedSegment ? ui::Colors::onInk : ui::Colors::secondaryLabel).resolvedFor(this));
    painter.drawText(rect(), Qt::AlignCenter, text());
    ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), height() / 2.0);
}

} // namespace borealith::browser
