/*
 * Builds a titled section as an outer vertical layout of header, rows and footer, where the look
 * decides all the measures through metrics(). The constructor points m_rows either at the layout
 * inside a painted card or, in the column look, at the outer layout itself. addRow, addWidget and
 * addControls each prepare a row widget and end in addRowWidget, which places it and sets its
 * least height. Card paints the background and the lines between rows, while the section itself
 * paints only the column look's bottom line. Rows have no parent until a layout adopts them.
 */
#include "ui/controls/SectionCard.h"

#include "ui/look/Colors.h"
#include "ui/look/FollowAppearance.h"
#include "ui/look/Fonts.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/look/LabelText.h"
#include "ui/look/UnsplitPainting.h"
#include "ui/controls/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::ui {

namespace {

constexpr double kCornerRadius = 8;
// Dynamic property under which addRow keeps the title exactly as given, before any change made for
// the label; rowTitle reads it back.
const char* const kTitleProperty = "borealithRowTitle";

// The measures of a look.
struct Metrics {
    // A look that leaves a measure out of its list gets the default here, so the inspector look
    // has no row padding and no least row height.
    QMargins sectionPadding = {};
    int sectionSpacing = 0;
    double headerSize = 11; // the footer is the same size, not bold
    // Also colours the footer.
    DynamicColor headerColour = Colors::secondaryLabel;
    QMargins headerPadding = {};
    QMargins footerPadding = {};
    // Used on all four sides, and only by looks that have a card.
    int cardPadding = 0;
    int rowSpacing = 0;
    QMargins rowPadding = {};
    int rowMinHeight = 0;
    int titleGap = 10; // between a row's title and its control
    double titleSize = 12;
    bool tintsTitle = false; // the title in the label colour rather than the inherited text colour
};

Metrics metrics(SectionCard::Look look)
{
    switch (look) {
    case SectionCard::Look::form:
        return {.sectionSpacing = 6,
                .headerSize = 11,
                .headerColour = Colors::secondaryLabel,
                .headerPadding = QMargins(12, 0, 12, 0),
                .footerPadding = QMargins(12, 0, 12, 0),
                .rowPadding = QMargins(12, 6, 12, 6),
                .rowMinHeight = 38,
                .titleGap = 12,
                .titleSize = 13,
                .tintsTitle = true};
    case SectionCard::Look::inspector:
        return {.sectionSpacing = 6,
                .headerSize = 11,
                .headerColour = Colors::secondaryLabel,
                .cardPadding = 10,
                .rowSpacing = 8,
                .titleGap = 10,
                .titleSize = 12};
    case SectionCard::Look::column:
        return {.sectionPadding = QMargins(0, 10, 0, 11), // 10 of padding, then the 1-pixel separator
                .sectionSpacing = 2,
                .headerSize = 10.5,
                .headerColour = Colors::tertiaryLabel,
                .headerPadding = QMargins(0, 0, 0, 3),
                .footerPadding = QMargins(0, 3, 0, 0),
                .rowSpacing = 2,
                .titleGap = 8,
                .titleSize = 12};
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so
    // compilers can warn when a new look is not handled.
    return metrics(SectionCard::Look::form);
}

// The label comes back without a parent; the layout it is added to gives it one.
template <class Label = KeptTextLabel>
Label* toneLabel(const QString& text, DynamicColor colour, double pixelSize, QFont::Weight weight = QFont::Normal)
{
    auto* label = new Label(text);
    label->setFont(Fonts::system(pixelSize, weight));
    tintText(label, colour);
    return label;
}

// Returns the row and, through `layout`, the layout already installed on it, so widgets the caller
// adds there become children of the row at once. The row itself has no parent until addRowWidget.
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
        // The one-pixel pen is centred on the outline, so half a pixel of inset keeps it on whole
        // pixels inside the widget: in a card 100 wide the left edge covers 0 to 1 and the right
        // edge 99 to 100.
        const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        paintInBands(painter, rect(), [&] { painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius); });
        if (!form) return;

        // The dividers lie on whole coordinates; smoothing would spread each over two pixel rows.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Dividers start level with the row titles, 12 from the left in the form look, and run to
        // the right edge.
        const int inset = metrics(m_look).rowPadding.left();
        bool first = true;
        for (QWidget* row : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // isHidden() tells of the row's own state. A row hidden by its owner is passed over
            // before `first` is cleared, so the next visible row takes its place and no line
            // appears above the topmost one.
            if (row->isHidden()) continue;
            if (!first) painter.drawLine(inset, row->y(), width() - 1, row->y());
            first = false;
        }
    }

private:
    Look m_look;
};

QList<QFont> SectionCard::fonts(Look look)
{
    const Metrics m = metrics(look);
    // In order: header, footer, row title, and the 11-pixel font of second lines and sectionNote.
    // A size changed where the labels are made must be changed here too.
    return {Fonts::system(m.headerSize, QFont::DemiBold), Fonts::system(m.headerSize), Fonts::system(m.titleSize),
            Fonts::system(11)};
}

SectionCard::SectionCard(Look look, const QString& header, const QString& footer, QWidget* parent)
    : QWidget(parent),
      m_look(look)
{
    const Metrics m = metrics(look);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m.sectionPadding);
    layout->setSpacing(m.sectionSpacing);
    m_header = toneLabel(QString(), m.headerColour, m.headerSize, QFont::DemiBold);
    m_header->setContentsMargins(m.headerPadding);
    layout->addWidget(m_header);
    // Runs after the label is in the layout, and so has a parent: setVisible(true) on a label
    // without one would open it as a window of its own. The footer below follows the same order.
    setHeader(header);

    if (look == Look::column) {
        m_header->setAccessibleDescription(QStringLiteral("header"));
        m_rows = layout; // rows go between the header and the footer
    } else {
        m_card = new Card(look);
        m_rows = new QVBoxLayout(m_card);
        m_rows->setContentsMargins(m.cardPadding, m.cardPadding, m.cardPadding, m.cardPadding);
        m_rows->setSpacing(m.rowSpacing);
        layout->addWidget(m_card);
    }

    // Added last, so that in the column look it marks the place where rows are inserted.
    m_footer = toneLabel<WrappingLabel>(QString(), m.headerColour, m.headerSize);
    m_footer->setContentsMargins(m.footerPadding);
    layout->addWidget(m_footer);
    setFooter(footer);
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

void SectionCard::setFooter(const QString& footer)
{
    m_footer->setText(footer);
    m_footer->setVisible(!footer.isEmpty());
}

QString SectionCard::footer() const
{
    return m_footer->text();
}

// The row is made of a column of one or two labels that takes the spare width, then the control at
// its own size. `control` may be null, which leaves the titles alone in the row.
QWidget* SectionCard::addRow(const QString& title, QWidget* control, const QString& secondary)
{
    const Metrics m = metrics(m_look);
    QBoxLayout* layout = nullptr;
    QWidget* row = paddedRow(m, layout);
    row->setProperty(kTitleProperty, title);
    layout->setSpacing(m.titleGap);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    // A QLabel with a buddy takes an ampersand in its text as a shortcut mark. Only a row with a
    // control sets a buddy, so only then does the title go through literalLabelText.
    const QString shown = control ? literalLabelText(title) : title;
    QLabel* titleLabel = m.tintsTitle ? toneLabel(shown, Colors::label, m.titleSize) : new KeptTextLabel(shown);
    if (!m.tintsTitle) titleLabel->setFont(Fonts::system(m.titleSize));
    titles->addWidget(titleLabel);
    if (!secondary.isEmpty()) titles->addWidget(toneLabel(secondary, Colors::secondaryLabel, 11));
    layout->addLayout(titles, 1);
    if (control) {
        layout->addWidget(control, 0, Qt::AlignVCenter | Qt::AlignRight);
        titleLabel->setBuddy(control);
        // A name the caller gave before adding the row is kept.
        if (control->accessibleName().isEmpty()) control->setAccessibleName(title);
    }
    return addRowWidget(row);
}

// In the form look the content sits inside a padded wrapper, and the wrapper is returned. Hide the
// returned row rather than the content: with only the content hidden, the wrapper would keep its
// height and its divider.
QWidget* SectionCard::addWidget(QWidget* content)
{
    if (m_look != Look::form) return addRowWidget(content); // the card's padding is the row's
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
    // The stretch takes the spare width, which keeps the controls together at the leading edge.
    layout->addStretch(1);
    return addRowWidget(row);
}

QWidget* SectionCard::addRowWidget(QWidget* row)
{
    const int least = metrics(m_look).rowMinHeight;
    // Skipped at 0 so that a content widget added directly keeps a minimum height of its own. In
    // the form look 38 less the padding of 6 above and below leaves 26 for the content.
    if (least > 0) row->setMinimumHeight(least);
    if (m_look == Look::column) {
        // Here m_rows also holds the header and footer. With the header at 0 and the footer at 1,
        // the first row goes in at 1 and moves the footer to 2, where the second row goes, so rows
        // stay in the order added.
        m_rows->insertWidget(m_rows->indexOf(m_footer), row);
        m_footer->raise(); // and after the rows in reading order too
    } else
        m_rows->addWidget(row); // the layout makes the card the row's parent
    return row;
}

void SectionCard::paintEvent(QPaintEvent*)
{
    if (m_look != Look::column) return;
    QPainter painter(this);
    QColor separator = Colors::separator.resolvedFor(this);
    // Fainter than the card's dividers: an alpha of 0.5 would become 0.3.
    separator.setAlphaF(separator.alphaF() * 0.6f);
    // Fills the lowest pixel row, which the bottom padding of 11 keeps free of content.
    painter.fillRect(QRectF(0, height() - 1, width(), 1), separator);
}

QString rowTitle(const QWidget* row)
{
    // A null row, or one made without a title by addWidget or addControls, gives an empty string.
    return row ? row->property(kTitleProperty).toString() : QString();
}

// The note has no parent until it is added to a section, usually through addWidget.
QLabel* sectionNote(const QString& text)
{
    QLabel* note = toneLabel<WrappingLabel>(text, Colors::secondaryLabel, 11);
    note->setAccessibleName(text);
    return note;
}

} // namespace borealith::ui
