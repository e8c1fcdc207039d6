#include "framing/inspector/ChoiceControls.h"

#include "ui/SegmentedPicker.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace borealith::framing::inspector {

void showSegments(ui::SegmentedPicker& picker, const std::vector<ChoiceItem>& options, ui::Binding<int> binding)
{
    std::vector<ui::SegmentChoice> segments;
    for (const ChoiceItem& option : options)
        if (!option.separator && !option.header) segments.push_back({option.tag, option.title});
    picker.setSegments(segments);
    picker.onSelect = [shown = QPointer<ui::SegmentedPicker>(&picker), binding](int tag) {
        if (binding.set) binding.set(tag);
        if (shown && binding.get) shown->setSelection(binding.get());
    };
    picker.setSelection(binding.get ? std::optional(binding.get()) : std::nullopt);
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
