/*
 * Draws a row of checkable buttons on a rounded ground and reports the value of the one clicked.
 * Each choice's value serves as its button's id in the group, which is all that links a click to a
 * value and setValue to a button. The group doesn't enforce a single choice; setValue does, by
 * setting the checked state of every button.
 */
#include "contactsheet/views/ContactSheetSegments.h"

#include "ui/Colors.h"
#include "ui/Fonts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace borealith::contactsheet {

namespace {

constexpr int kHeight = 26;
constexpr int kInset = 2;
constexpr double kRadius = 6;

// One choice of the row. The chosen one is filled with ink and written in its inverse, so it
// stands out from the others in light and dark alike (the platform style's sunken look barely
// shows on a dark ground).
class Segment : public QToolButton {
public:
    explicit Segment(const QString& label, QWidget* parent) : QToolButton(parent)
    {
        setText(label);
        setAccessibleName(label);
        setCheckable(true);
        setAutoRaise(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // 26 less an inset of 2 above and below gives 22, which fills the row exactly.
        setFixedHeight(kHeight - 2 * kInset);
    }

    QSize sizeHint() const override
    {
        // Measured in the bold face of the chosen state, so a label's preferred width stays the
        // same when it is chosen or left.
        const QFont font = ui::Fonts::system(12, QFont::DemiBold);
        return {QFontMetrics(font).horizontalAdvance(text()) + 20, kHeight - 2 * kInset};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        if (isChecked() || isDown() || underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush((isChecked() ? ui::Colors::ink : ui::Colors::hoverFill).resolvedFor(this));
            // The outer radius less the inset, 6 - 2 = 4, keeps the corners parallel to those of
            // the row.
            painter.drawRoundedRect(box, kRadius - kInset, kRadius - kInset);
        }
        if (hasFocus()) {
            painter.setPen(QPen(ui::Colors::accent.resolvedFor(this), 2));
            painter.setBrush(Qt::NoBrush);
            // Moved in by 1, half the pen's width, so that the focus ring isn't cut off at the
            // widget's edge.
            painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), kRadius - kInset, kRadius - kInset);
        }
        const QFont font = ui::Fonts::system(12, isChecked() ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        painter.setPen((isChecked() ? ui::Colors::onInk : ui::Colors::label).resolvedFor(this));
        painter.drawText(rect(), Qt::AlignCenter,
                         QFontMetrics(font).elidedText(text(), Qt::ElideRight, width() - 6));
    }
};

} // namespace

ContactSheetSegments::ContactSheetSegments(const QString& name, const std::vector<std::pair<QString, int>>& choices,
                                           QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    setFixedHeight(kHeight);
    m_group.setExclusive(false); // lets setValue show no choice at all
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kInset, kInset, kInset, kInset);
    row->setSpacing(kInset);
    for (const auto& [label, value] : choices) {
        auto* button = new Segment(label, this);
        row->addWidget(button);
        // Values must differ, and -1 can't be used: QButtonGroup takes it as a request to assign
        // an id itself.
        m_group.addButton(button, value);
    }
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int value) {
        // In a group that isn't exclusive, clicking the chosen button unchecks it; setValue checks
        // it again and clears the others. onSelect follows even when the value is the one already
        // chosen. setChecked emits no click, so this doesn't run again.
        setValue(value);
        if (onSelect) onSelect(value);
    });
}

void ContactSheetSegments::setValue(std::optional<int> value)
{
    // An empty value fails the first test for every button, which leaves none checked.
    for (QAbstractButton* button : m_group.buttons()) button->setChecked(value && m_group.id(button) == *value);
}

void ContactSheetSegments::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::Colors::activeFill.resolvedFor(this));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace borealith::contactsheet
