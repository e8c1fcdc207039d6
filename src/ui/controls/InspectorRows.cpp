/*
 * Lays out labelled rows by hand and ties switches and text fields to bindings. For a labelled
 * row, placement() works out both rectangles and the height for a given width; the size hints,
 * heightForWidth() and place() all go through it, so the height a row asks for matches what it
 * then draws. The bound controls take a binding, show its value with their signals blocked, and
 * write back through its setter when the control changes.
 */
#include "ui/controls/InspectorRows.h"

#include "ui/look/InspectorStyle.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/WrappingLabel.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace borealith::ui {

namespace {
constexpr int kTitleSpacing = 8;
constexpr int kStackedSpacing = 6;

// True for Expanding and MinimumExpanding; a Preferred or Fixed control keeps its hinted width.
bool grows(const QWidget* content)
{
    return content->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
}

// Takes the larger of the widget's own hint and any minimum set on it. A widget without a hint
// reports -1, which the unset minimum of 0 lifts to 0.
int leastWidth(const QWidget* widget)
{
    return std::max(widget->minimumSizeHint().width(), widget->minimumWidth());
}

// The clamp is needed because neither hint has to respect a fixed, minimum or maximum height set
// on the widget.
int heightAt(const QWidget* widget, int width)
{
    const int height = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return std::clamp(height, widget->minimumHeight(), widget->maximumHeight());
}
} // namespace

LabeledRow::LabeledRow(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent),
      m_label(new KeptTextLabel(this)),
      m_content(content)
{
    content->setParent(this);
    InspectorStyle::styleRowLabel(m_label);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Screen readers announce the control with its label.
    m_label->setBuddy(content);
    // Comes last because it places the parts, which needs both to be set up. During construction
    // the virtual contentWidthBeside() resolves to this class's version; a subclass's override
    // counts from the next placement on.
    setTitle(title);
}

void LabeledRow::setTitle(const QString& title)
{
    m_title = title;
    InspectorStyle::setRowTitle(m_label, title);
    setAccessibleName(title);
    // A name the content already carries is kept.
    if (m_content->accessibleName().isEmpty()) m_content->setAccessibleName(title);
    updateGeometry();
    place();
}

QString LabeledRow::title() const
{
    return m_title;
}

int LabeledRow::contentWidthBeside() const
{
    return leastWidth(m_content);
}

int LabeledRow::widthBeside() const
{
    return m_label->minimumWidth() + kTitleSpacing + contentWidthBeside();
}

// With a 64-pixel label and a control of least width 120, the parts fit side by side from 64 + 8 +
// 120 = 192. At 200 a growing control gets 200 - 64 - 8 = 128; at 180 it goes under the label and
// gets all 180.
LabeledRow::Placement LabeledRow::placement(int width) const
{
    const bool beside = width >= widthBeside();
    const QSize label(m_label->minimumWidth(), m_label->sizeHint().height());
    const int room = beside ? width - label.width() - kTitleSpacing : width;
    const int wanted = grows(m_content) ? room : m_content->sizeHint().width();
    // The least width wins over the room, so a control is not squeezed below it even in a row that
    // is too narrow.
    const int contentWidth = std::clamp(std::min(wanted, room), leastWidth(m_content), m_content->maximumWidth());
    const int contentHeight = heightAt(m_content, contentWidth);
    if (beside) {
        const int height = std::max(label.height(), contentHeight);
        // The lower of the two parts is centred against the taller one.
        return {QRect(QPoint(0, (height - label.height()) / 2), label),
                QRect(width - contentWidth, (height - contentHeight) / 2, contentWidth, contentHeight), height};
    }
    return {QRect(QPoint(0, 0), label),
            QRect(width - contentWidth, label.height() + kStackedSpacing, contentWidth, contentHeight),
            label.height() + kStackedSpacing + contentHeight};
}

QSize LabeledRow::minimumSizeHint() const
{
    // The width is that of the wider part alone, as in the stacked form, while the height is the
    // one the row has when its parts just fit side by side.
    return {std::max(m_label->minimumWidth(), leastWidth(m_content)), placement(widthBeside()).height};
}

QSize LabeledRow::sizeHint() const
{
    const int width =
        m_label->minimumWidth() + kTitleSpacing + std::max(m_content->sizeHint().width(), contentWidthBeside());
    return {width, placement(width).height};
}

int LabeledRow::heightForWidth(int width) const
{
    return placement(width).height;
}

bool LabeledRow::event(QEvent* event)
{
    // A part that changed its size (a field that grew a line) asks its row to place it anew.
    if (event->type() == QEvent::LayoutRequest) {
        // Tells the parent layout that the height may differ, then places at once: if the row's
        // own size stays the same, no resize event would do it.
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void LabeledRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void LabeledRow::place()
{
    Placement at = placement(width());
    // Centred in whatever height the column gives the row (at least its own).
    const int extra = std::max(0, height() - at.height) / 2;
    m_label->setGeometry(at.label.translated(0, extra));
    m_content->setGeometry(at.content.translated(0, extra));
}

ToggleRow::ToggleRow(const QString& title, const QString& identifier, QWidget* parent)
    : QWidget(parent),
      m_label(new WrappingLabel(this)),
      m_switch(new Switch(Switch::Size::mini, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    InspectorStyle::setTextRole(m_label, InspectorStyle::TextRole::secondary);
    row->addWidget(m_label, 1);
    row->addSpacing(8);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    if (!identifier.isEmpty()) m_switch->setObjectName(identifier);
    setTitle(title);
    // toggled also fires when code changes the switch, which is why setBinding() blocks signals.
    connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) {
        if (m_binding.set) m_binding.set(on);
    });
}

void ToggleRow::setTitle(const QString& title)
{
    m_label->setText(title);
    // Two lines at most: the label may wrap once.
    m_label->setMaximumHeight(m_label->fontMetrics().lineSpacing() * 2 + 2);
    m_switch->setAccessibleName(title);
    setAccessibleName(title);
}

QString ToggleRow::title() const
{
    return m_label->text();
}

void ToggleRow::setBinding(Binding<bool> binding)
{
    m_binding = std::move(binding);
    // Without the blocker, showing the model's value would write it straight back. The getter is
    // called unchecked, so a binding must bring one; the setter may be empty.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(m_binding.get());
    m_switch->update();
}

BoundLineEdit::BoundLineEdit(QWidget* parent) : QLineEdit(parent)
{
    InspectorStyle::applyFieldChrome(this);
    // textEdited reports the user's edits but not setText(), so showing a model value writes
    // nothing.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_binding.set) m_binding.set(text);
    });
}

void BoundLineEdit::setBinding(Binding<QString> binding)
{
    m_binding = std::move(binding);
    const QString value = m_binding.get();
    // setText() would move the cursor to the end and drop the selection, even for the same text.
    if (value == text()) return;
    const QSignalBlocker blocker(this);
    setText(value);
}

} // namespace borealith::ui
