/*
 * Lays out a titled form section: a header label above a painted card, whose vertical layout takes
 * rows in the order they are added. addRow() pairs a label with a control, addWidget() gives one
 * widget the whole width, and both make the card the parent, directly or through the row.
 * inspectorNote() makes a wrapping text that can be passed to addWidget().
 */
#include "magazine/inspector/InspectorSection.h"

#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/LabelText.h"
#include "ui/FollowAppearance.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::magazine {

namespace {

constexpr int kCardRadius = 8;
constexpr int kCardPadding = 10;

// The card behind the rows: a quiet fill with a hairline border.
class Card final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Colours are resolved at each paint for this widget, so a repaint is enough to pick up a
        // changed appearance.
        painter.setPen(QPen(ui::Colors::hairline.resolvedFor(this), 1));
        painter.setBrush(ui::Colors::hoverFill.resolvedFor(this));
        // The half-point inset centres the 1-point border on whole pixels and keeps it from being
        // clipped at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    }
};

void setSecondaryColour(QLabel* label)
{
    ui::tintText(label, ui::Colors::secondaryLabel);
}

} // namespace

InspectorSection::InspectorSection(const QString& header, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_header = new QLabel(header, this);
    m_header->setFont(ui::Fonts::system(11, QFont::DemiBold));
    setSecondaryColour(m_header);
    layout->addWidget(m_header);
    m_card = new Card(this);
    // Installed on the card, not the section, so the padding falls inside the painted border.
    m_rows = new QVBoxLayout(m_card);
    m_rows->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    m_rows->setSpacing(8);
    layout->addWidget(m_card);
    setAccessibleName(header);
}

QWidget* InspectorSection::addRow(const QString& title, QWidget* control)
{
    auto* row = new QWidget(m_card);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* label = new QLabel(ui::literalLabelText(title), row);
    label->setFont(ui::Fonts::system(12));
    label->setBuddy(control);
    line->addWidget(label);
    // The stretch takes the spare width, holding the label at the leading and the control at the
    // trailing side.
    line->addStretch(1);
    // Adding the control to the layout reparents it to the row, which deletes it along with
    // itself.
    line->addWidget(control, 0, Qt::AlignVCenter);
    // A name of the control's own has to be set before this call to be kept; one set later simply
    // replaces the title.
    if (control->accessibleName().isEmpty()) control->setAccessibleName(title);
    m_rows->addWidget(row);
    return row;
}

QWidget* InspectorSection::addWidget(QWidget* content)
{
    content->setParent(m_card);
    m_rows->addWidget(content);
    return content;
}

QLabel* inspectorNote(const QString& text)
{
    // Has no parent yet, so the caller owns the note until it is placed in a widget or layout.
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    note->setFont(ui::Fonts::system(11));
    note->setAccessibleName(text);
    setSecondaryColour(note);
    return note;
}

} // namespace borealith::magazine
