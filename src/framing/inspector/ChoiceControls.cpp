#include "framing/inspector/ChoiceControls.h"

#include "framing/inspector/InspectorStyle.h"
#include "ui/ChosenState.h"
#include "ui/Fonts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace borealith::framing::inspector {

class InkSegmentedPicker::Segment : public QAbstractButton {
public:
    Segment(int tag, const QString& title, QWidget* parent) : QAbstractButton(parent), tag(tag)
    {
        setText(title);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setSelected(bool on)
    {
        ui::showChosen(this, on);
        if (on == selected) return;
        selected = on;
        update();
    }

    QSize sizeHint() const override
    {
        const QFont font = ui::Fonts::system(12, QFont::DemiBold);
        return {QFontMetrics(font).horizontalAdvance(text()) + 16, segmentHeight};
    }

    int tag;
    bool selected = false;
    int segmentHeight = 20;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(style::inkColor(this));
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        painter.setOpacity(isDown() ? 0.75 : 1);
        painter.setFont(ui::Fonts::system(12, selected ? QFont::DemiBold : QFont::Normal));
        painter.setPen(selected ? style::inkTextColor(this) : style::textColor(this, style::TextRole::primary));
        painter.drawText(rect(), Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4));
    }
};

InkSegmentedPicker::InkSegmentedPicker(int height, QWidget* parent)
    : QWidget(parent),
      m_row(new QHBoxLayout(this)),
      m_height(height)
{
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(2);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void InkSegmentedPicker::setOptions(const std::vector<ChoiceItem>& options, ui::Binding<int> binding)
{
    m_binding = std::move(binding);
    bool same = options.size() == m_segments.size();
    for (size_t i = 0; same && i < options.size(); ++i)
        same = m_segments[i]->tag == options[i].tag && m_segments[i]->text() == options[i].title;
    if (!same) {
        for (Segment* segment : m_segments) delete segment;
        m_segments.clear();
        for (const ChoiceItem& option : options) {
            auto* segment = new Segment(option.tag, option.title, this);
            segment->segmentHeight = m_height - 4;
            segment->setFixedHeight(m_height - 4);
            m_row->addWidget(segment);
            m_segments.push_back(segment);
            connect(segment, &QAbstractButton::clicked, this, [this, tag = option.tag] {
                if (m_binding.set) m_binding.set(tag);
            });
        }
    }
    const int selected = m_binding.get ? m_binding.get() : -1;
    for (Segment* segment : m_segments) segment->setSelected(segment->tag == selected);
}

int InkSegmentedPicker::selectedTag() const
{
    for (Segment* segment : m_segments)
        if (segment->selected) return segment->tag;
    return -1;
}

QSize InkSegmentedPicker::sizeHint() const
{
    int width = 4;
    for (Segment* segment : m_segments) width += segment->sizeHint().width() + 2;
    return {width, m_height};
}

void InkSegmentedPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style::primaryFill(this, 0.06));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

MenuPicker::MenuPicker(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_binding.set && index >= 0) m_binding.set(itemData(index).toInt());
    });
}

void MenuPicker::setOptions(const std::vector<ChoiceItem>& items, ui::Binding<int> binding)
{
    m_binding = std::move(binding);
    const QSignalBlocker blocker(this);
    bool same = items.size() == m_items.size();
    for (size_t i = 0; same && i < items.size(); ++i)
        same = items[i].title == m_items[i].title && items[i].tag == m_items[i].tag &&
            items[i].separator == m_items[i].separator && items[i].header == m_items[i].header;
    if (!same) {
        m_items = items;
        clear();
        auto* model = qobject_cast<QStandardItemModel*>(this->model());
        for (const ChoiceItem& item : items) {
            if (item.separator) {
                insertSeparator(count());
                continue;
            }
            addItem(item.title, item.header ? QVariant() : QVariant(item.tag));
            if (item.header && model) model->item(count() - 1)->setEnabled(false);
        }
    }
    const int value = m_binding.get();
    int index = -1;
    for (int i = 0; i < count() && index < 0; ++i)
        if (itemData(i).isValid() && itemData(i).toInt() == value) index = i;
    setCurrentIndex(index);
}

std::optional<int> MenuPicker::selectedTag() const
{
    return currentIndex() >= 0 && itemData(currentIndex()).isValid() ? std::optional(itemData(currentIndex()).toInt())
                                                                     : std::nullopt;
}

} // namespace borealith::framing::inspector
