/*
 * Supplies the inspector's caption, divider and secondary text colour, all drawn from the shared
 * palette.
 */
#include "shell/inspector/InspectorParts.h"

#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/look/FollowAppearance.h"

#include <QPainter>

namespace borealith::shell {

// Capitals are made here only: a later setText() shows its text as given.
InspectorCaption::InspectorCaption(const QString& title, QWidget* parent) : QLabel(title.toUpper(), parent)
{
    QFont font = ui::Fonts::monospaced(10.5);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(font);
    setSecondaryText(this);
}

InspectorDivider::InspectorDivider(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void InspectorDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor line = ui::Colors::label.resolvedFor(this);
    // The label colour at 8% opacity, resolved at each paint so that it fits the current
    // appearance.
    line.setAlphaF(0.08f);
    painter.fillRect(rect(), line);
}

void setSecondaryText(QLabel* label)
{
    ui::tintText(label, ui::Colors::secondaryLabel);
}

} // namespace borealith::shell
