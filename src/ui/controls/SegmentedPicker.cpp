/*
 * Draws a rounded ground with a row of equally inset buttons on it, one for each choice, and keeps
 * at most one tag chosen. The choice is stored nowhere but in the checked state of the buttons,
 * which setSelection writes and selection() and the painting read. A click first shows the segment
 * chosen and then calls onSelect, while setSelection called by the owner changes only what is
 * shown. Because the state lives in the buttons, setSegments has to carry it over when it rebuilds
 * them.
 */
#include "ui/controls/SegmentedPicker.h"

#include "ui/accessibility/ChosenState.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/look/UnsplitPainting.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace borealith::ui {

namespace {

// Serves as the margin around the row and as the gap between segments.
constexpr int kInset = 2;
constexpr double kRadius = 8;
// 8 − 2 = 6, so a segment's corners run parallel to those of the ground around it.
constexpr double kSegmentRadius = kRadius - kInset;
constexpr double kGroundOpacity = 0.06;
constexpr int kTitlePadding = 16; // beside the title, both sides together
constexpr int kElisionMargin = 4;
constexpr double kTitleSize = 12;

// Shared by measuring, painting and fonts(), so the three cannot drift apart.
QFont titleFont(bool chosen)
{
    return Fonts::system(kTitleSize, chosen ? QFont::DemiBold : QFont::Normal);
}

} // namespace

QList<QFont> SegmentedPicker::fonts()
{
    return {titleFont(false), titleFont(true)};
}

class SegmentedPicker::Segment : public QAbstractButton {
public:
    Segment(const SegmentChoice& choice, int height, QWidget* parent) : QAbstractButton(parent), tag(choice.tag)
    {
        setText(choice.title);
        setAccessibleName(choice.title);
        setCursor(Qt::PointingHandCursor);
        // Tab reaches a segment, but a click does not take the focus from where it was.
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(height);
        // Makes Qt repaint the button when the pointer enters or leaves; the painting relies on it
        // for the hover fill.
        setAttribute(Qt::WA_Hover);
        showChosen(this, false);
    }

    // The title in the chosen (wider) weight, so choosing a segment never cuts its title.
    QSize sizeHint() const override
    {
        return {QFontMetrics(titleFont(true)).horizontalAdvance(text()) + kTitlePadding, height()};
    }

    // Fixed for the life of a segment: a changed list of choices makes new segments.
    const int tag;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool chosen = isChecked();
        const QRectF box(rect());
        paintInBands(painter, box, [&] {
            // A segment at rest paints no fill and lets the ground show. The chosen fill wins over
            // the hover fill.
            if (chosen || isDown() || underMouse()) {
                painter.setPen(Qt::NoPen);
                painter.setBrush((chosen ? Colors::ink : Colors::hoverFill).resolvedFor(this));
                painter.drawRoundedRect(box, kSegmentRadius, kSegmentRadius);
            }
        });
        const QFont font = titleFont(chosen);
        painter.setOpacity(isDown() ? 0.75 : 1);
        painter.setFont(font);
        painter.setPen((chosen ? Colors::onInk : Colors::label).resolvedFor(this));
        // At its hinted width the title has 16 to spare and elision needs only 4, so it is cut
        // only once the layout squeezes the segment by more than 12.
        painter.drawText(rect(), Qt::AlignCenter,
                         QFontMetrics(font).elidedText(text(), Qt::ElideRight, width() - kElisionMargin));
        // A pressed segment dims its title alone; the focus ring is drawn at full strength.
        painter.setOpacity(1);
        FocusRing::paintIfFocused(painter, *this, box, kSegmentRadius);
    }
};

SegmentedPicker::SegmentedPicker(int height, QWidget* parent)
    : QWidget(parent),
      m_row(new QHBoxLayout(this)),
      m_height(height)
{
    m_row->setContentsMargins(kInset, kInset, kInset, kInset);
    m_row->setSpacing(kInset);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SegmentedPicker::setSegments(const std::vector<SegmentChoice>& segments)
{
    if (segments == m_choices) return;
    // Read before the old segments are deleted, since they hold the choice.
    const std::optional<int> shown = selection();
    for (Segment* segment : m_segments) delete segment;
    m_segments.clear();
    m_choices = segments;
    for (const SegmentChoice& choice : segments) {
        // The inset is taken off above and below: a picker 26 high has segments of 22.
        auto* segment = new Segment(choice, m_height - 2 * kInset, this);
        m_row->addWidget(segment);
        m_segments.push_back(segment);
        // The tag is captured by value, and onSelect is copied before the call, so the running
        // function stays alive even if its owner replaces it or deletes the picker.
        connect(segment, &QAbstractButton::clicked, this, [this, tag = choice.tag] {
            setSelection(tag);
            // The owner may rebuild or delete this picker in answer: nothing of it is used after.
            if (const auto select = onSelect) select(tag);
        });
    }
    // Restores the choice if its tag is still present; otherwise no segment is chosen.
    setSelection(shown);
    updateGeometry();
}

// Tags should differ within a picker: two segments with the same tag would both show chosen, and
// selection() and segment() would give the first.
void SegmentedPicker::setSelection(std::optional<int> tag)
{
    for (Segment* segment : m_segments) {
        const bool chosen = tag && segment->tag == *tag;
        if (segment->isChecked() == chosen) continue;
        showChosen(segment, chosen);
        segment->update();
    }
}

std::optional<int> SegmentedPicker::selection() const
{
    for (Segment* segment : m_segments)
        if (segment->isChecked()) return segment->tag;
    return std::nullopt;
}

QAbstractButton* SegmentedPicker::segment(int tag) const
{
    for (Segment* segment : m_segments)
        if (segment->tag == tag) return segment;
    return nullptr;
}

QSize SegmentedPicker::sizeHint() const
{
    // The margins at both ends, then each segment with a gap: three segments of 50 give 4 + 3 × 52
    // = 160.
    int width = 2 * kInset;
    for (Segment* segment : m_segments) width += segment->sizeHint().width() + kInset;
    return {width, m_height};
}

void SegmentedPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The ground is the ink colour at 6% opacity, so it follows the appearance along with the ink.
    QColor ground = Colors::ink.resolvedFor(this);
    ground.setAlphaF(float(kGroundOpacity));
    painter.setBrush(ground);
    const QRectF bounds(rect());
    paintInBands(painter, bounds, [&] { painter.drawRoundedRect(bounds, kRadius, kRadius); });
}

} // namespace borealith::ui
