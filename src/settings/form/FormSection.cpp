/*
 * Lays out a form section as an optional header, a card of rows and an optional footer. The three
 * ways of adding content each build a row widget and pass it to addRowWidget, which puts it into
 * the card's layout. The card then draws its separators from the rows it finds as its direct
 * children.
 */
#include "settings/form/FormSection.h"

#include "settings/form/ToneLabel.h"
#include "ui/Colors.h"
#include "ui/LabelText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::settings {

namespace {

constexpr double kCornerRadius = 8;
constexpr int kRowPadding = 12;
constexpr int kRowHeight = 38;
const char* kTitleProperty = "borealithRowTitle";

} // namespace

// The rounded card that holds the rows, with a hairline between each two visible rows.
class FormSection::Card : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::Colors::separator.resolvedFor(this), 1));
        painter.setBrush(palette().color(QPalette::Base));
        // The half-pixel inset centres the 1-pixel outline on whole pixels and keeps it inside the
        // widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

        // Without antialiasing the straight separators stay crisp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        bool first = true;
        // Each visible row but the first gets a line at its top edge. With three rows of height 38
        // and the second hidden, the only line is at y = 38, above the third.
        for (QWidget* row : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (row->isHidden()) continue;
            if (!first) painter.drawLine(kRowPadding, row->y(), width() - 1, row->y());
            first = false;
        }
    }
};

FormSection::FormSection(const QString& header, const QString& footer, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (!header.isEmpty()) {
        m_header = new ToneLabel(header, ToneLabel::Tone::secondary, 11, QFont::DemiBold);
        m_header->setContentsMargins(kRowPadding, 0, kRowPadding, 0);
        m_header->setAccessibleName(header);
        layout->addWidget(m_header);
    }
    m_card = new Card;
    m_rows = new QVBoxLayout(m_card);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    layout->addWidget(m_card);
    if (!footer.isEmpty()) {
        m_footer = new ToneLabel(footer, ToneLabel::Tone::secondary, 11);
        m_footer->setWordWrap(true);
        m_footer->setContentsMargins(kRowPadding, 0, kRowPadding, 0);
        layout->addWidget(m_footer);
    }
}

QWidget* FormSection::addRow(const QString& title, QWidget* control, const QString& secondary)
{
    auto* row = new QWidget;
    // rowTitle reads this property back. Rows made by addWidget and addControls lack it and give
    // an empty title.
    row->setProperty(kTitleProperty, title);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowPadding, 6, kRowPadding, 6);
    layout->setSpacing(12);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    // A label with a buddy treats "&" as a shortcut mark, so a title beside a control is converted
    // first. Without a control there is no buddy, and "&" shows as it is.
    auto* titleLabel = new ToneLabel(control ? ui::literalLabelText(title) : title, ToneLabel::Tone::primary, 13);
    titles->addWidget(titleLabel);
    if (!secondary.isEmpty()) titles->addWidget(new ToneLabel(secondary, ToneLabel::Tone::secondary, 11));
    layout->addLayout(titles, 1);
    if (control) {
        layout->addWidget(control, 0, Qt::AlignVCenter | Qt::AlignRight);
        titleLabel->setBuddy(control);
        // A name the control already has is kept; the row title only fills an empty one.
        if (control->accessibleName().isEmpty()) control->setAccessibleName(title);
    }
    return addRowWidget(row);
}

QWidget* FormSection::addWidget(QWidget* content)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowPadding, 6, kRowPadding, 6);
    layout->addWidget(content);
    return addRowWidget(row);
}

QWidget* FormSection::addControls(std::initializer_list<QWidget*> controls)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowPadding, 6, kRowPadding, 6);
    layout->setSpacing(10);
    for (QWidget* control : controls) layout->addWidget(control);
    // The stretch takes the spare width, so the controls stay together at the leading edge.
    layout->addStretch(1);
    return addRowWidget(row);
}

QWidget* FormSection::addRowWidget(QWidget* row)
{
    // A minimum only, so a row with a second line of text can grow taller.
    row->setMinimumHeight(kRowHeight);
    m_rows->addWidget(row);
    return row;
}

QString rowTitle(const QWidget* row)
{
    // A null row and a row without the property both give an empty string.
    return row ? row->property(kTitleProperty).toString() : QString();
}

} // namespace borealith::settings
