/*
 * Builds a section as a column of header label, painted card and optional footer, and fills the
 * card with rows. The look picked at construction is turned into measures by metrics(), which the
 * constructor and the row builders read. addRow(), addWidget() and addControls() hand their row to
 * addRowWidget(), which appends it to the card's layout; the card finds its rows again as its
 * direct children when it paints.
 */
#include "ui/SectionCard.h"

#include "ui/Colors.h"
#include "ui/FollowAppearance.h"
#include "ui/Fonts.h"
#include "ui/LabelText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::ui {

namespace {

constexpr double kCornerRadius = 8;
const char* const kTitleProperty = "borealithRowTitle";

// The measures of a look.
struct Metrics {
    int headerInset; // header and footer, from the card's edges
    int cardPadding;
    int rowSpacing;
    QMargins rowPadding;
    int rowMinHeight;
    int titleGap; // between a row's title and its control
    double titleSize;
    bool tintsTitle; // the title in the label colour rather than the inherited text colour
};

// In the form look the rows carry the padding and touch each other; in the inspector look the card
// carries it and spacing keeps the rows apart. A 30 high control in a form row needs 30 + 6 + 6 =
// 42, while a 16 high label needs 28 and is raised to the least height of 38.
Metrics metrics(SectionCard::Look look)
{
    if (look == SectionCard::Look::form) return {12, 0, 0, QMargins(12, 6, 12, 6), 38, 12, 13, true};
    return {0, 10, 8, QMargins(), 0, 10, 12, false};
}

QLabel* toneLabel(const QString& text, DynamicColor colour, double pixelSize, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setFont(Fonts::system(pixelSize, weight));
    tintText(label, colour);
    return label;
}

QWidget* paddedRow(const Metrics& m, QBoxLayout*& layout)
{
    auto* row = new QWidget;
    layout = new QHBoxLayout(row);
    layout->setContentsMargins(m.rowPadding);
    return row;
}

} // namespace

// The rounded card that holds the rows; in the form look with a hairline between each two
// visible rows.
class SectionCard::Card : public QWidget {
public:
    explicit Card(Look look) : m_look(look) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool form = m_look == Look::form;
        painter.setPen(QPen((form ? Colors::separator : Colors::hairline).resolvedFor(this), 1));
        painter.setBrush(form ? palette().color(QPalette::Base) : Colors::hoverFill.resolvedFor(this));
        // The half-pixel inset centres the 1 wide pen on pixels: in a card 100 wide the left edge
        // covers 0 to 1 and the right 99 to 100, so neither is cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
        if (!form) return;

        painter.setRenderHint(QPainter::Antialiasing, false);
        const int inset = metrics(m_look).rowPadding.left();
        // A line goes on the top edge of each shown row but the first: with rows A, B and C and B
        // hidden, C alone draws one.
        bool first = true;
        for (QWidget* row : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (row->isHidden()) continue;
            if (!first) painter.drawLine(inset, row->y(), width() - 1, row->y());
            first = false;
        }
    }

private:
    Look m_look;
};

SectionCard::SectionCard(Look look, const QString& header, const QString& footer, QWidget* parent)
    : QWidget(parent),
      m_look(look)
{
    const Metrics m = metrics(look);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_header = toneLabel(QString(), Colors::secondaryLabel, 11, QFont::DemiBold);
    m_header->setContentsMargins(m.headerInset, 0, m.headerInset, 0);
    layout->addWidget(m_header);
    // Called once the label is in the layout and so has a parent: setVisible(true) on a label
    // without one would open it as a window of its own.
    setHeader(header);

    m_card = new Card(look);
    m_rows = new QVBoxLayout(m_card);
    m_rows->setContentsMargins(m.cardPadding, m.cardPadding, m.cardPadding, m.cardPadding);
    m_rows->setSpacing(m.rowSpacing);
    layout->addWidget(m_card);

    if (!footer.isEmpty()) {
        m_footer = toneLabel(footer, Colors::secondaryLabel, 11);
        m_footer->setWordWrap(true);
        m_footer->setContentsMargins(m.headerInset, 0, m.headerInset, 0);
        layout->addWidget(m_footer);
    }
}

void SectionCard::setHeader(const QString& header)
{
    m_header->setText(header);
    m_header->setAccessibleName(header);
    m_header->setVisible(!header.isEmpty());
    setAccessibleName(header);
}

QString SectionCard::header() const
{
    return m_header->text();
}

QWidget* SectionCard::addRow(const QString& title, QWidget* control, const QString& secondary)
{
    const Metrics m = metrics(m_look);
    QBoxLayout* layout = nullptr;
    QWidget* row = paddedRow(m, layout);
    row->setProperty(kTitleProperty, title);
    layout->setSpacing(m.titleGap);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    // A label with a buddy reads "&" as a mnemonic mark, so a title that gets a control goes
    // through literalLabelText() first. The row's property keeps the title as given, for
    // rowTitle().
    const QString shown = control ? literalLabelText(title) : title;
    QLabel* titleLabel = m.tintsTitle ? toneLabel(shown, Colors::label, m.titleSize) : new QLabel(shown);
    if (!m.tintsTitle) titleLabel->setFont(Fonts::system(m.titleSize));
    titles->addWidget(titleLabel);
    if (!secondary.isEmpty()) titles->addWidget(toneLabel(secondary, Colors::secondaryLabel, 11));
    layout->addLayout(titles, 1);
    if (control) {
        layout->addWidget(control, 0, Qt::AlignVCenter | Qt::AlignRight);
        titleLabel->setBuddy(control);
        if (control->accessibleName().isEmpty()) control->setAccessibleName(title);
    }
    return addRowWidget(row);
}

// In the form look the content is wrapped in a padded row, so the widget to hide is the returned
// one: hiding the content alone would leave an empty row with its hairline.
QWidget* SectionCard::addWidget(QWidget* content)
{
    if (m_look == Look::inspector) return addRowWidget(content); // the card's padding is the row's
    QBoxLayout* layout = nullptr;
    QWidget* row = paddedRow(metrics(m_look), layout);
    layout->addWidget(content);
    return addRowWidget(row);
}

QWidget* SectionCard::addControls(std::initializer_list<QWidget*> controls)
{
    QBoxLayout* layout = nullptr;
    QWidget* row = paddedRow(metrics(m_look), layout);
    layout->setSpacing(10);
    for (QWidget* control : controls) layout->addWidget(control);
    layout->addStretch(1);
    return addRowWidget(row);
}

QWidget* SectionCard::addRowWidget(QWidget* row)
{
    const int least = metrics(m_look).rowMinHeight;
    // Zero, in the inspector look, leaves alone a minimum height that the content passed to
    // addWidget() may have set itself.
    if (least > 0) row->setMinimumHeight(least);
    m_rows->addWidget(row); // the layout makes the card the row's parent
    return row;
}

QString rowTitle(const QWidget* row)
{
    return row ? row->property(kTitleProperty).toString() : QString();
}

QLabel* sectionNote(const QString& text)
{
    QLabel* note = toneLabel(text, Colors::secondaryLabel, 11);
    note->setWordWrap(true);
    note->setAccessibleName(text);
    return note;
}

} // namespace borealith::ui
