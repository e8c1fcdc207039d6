/*
 * Fills a combo box with tagged items and keeps its choice in step with a binding. setOptions()
 * stores the binding and refills the box if needed, then showBound() finds the item whose tag
 * equals the bound value. User picks travel the other way, through the activated signal.
 */
#include "ui/controls/PopupPicker.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace borealith::ui {

namespace {

bool sameItems(const std::vector<ChoiceItem>& a, const std::vector<ChoiceItem>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].title != b[i].title || a[i].tag != b[i].tag || a[i].separator != b[i].separator ||
            a[i].header != b[i].header)
            return false;
    return true;
}

} // namespace

PopupPicker::PopupPicker(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated is sent for a user's pick, not for setCurrentIndex(), so showing a value does not
    // write it.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_binding.set && index >= 0) m_binding.set(itemData(index).toInt());
    });
}

void PopupPicker::setOptions(const std::vector<ChoiceItem>& items, Binding<int> binding)
{
    m_binding = std::move(binding);
    if (!sameItems(items, m_items)) {
        // Clearing and refilling move the current index, which listeners should not take for a
        // choice.
        const QSignalBlocker blocker(this);
        m_items = items;
        clear();
        auto* model = qobject_cast<QStandardItemModel*>(this->model());
        for (const ChoiceItem& item : items) {
            if (item.separator) {
                insertSeparator(count());
                continue;
            }
            // A header carries no data instead of tag 0, so a bound value of 0 cannot select it.
            addItem(item.title, item.header ? QVariant() : QVariant(item.tag));
            if (item.header && model) model->item(count() - 1)->setEnabled(false);
        }
    }
    // Runs even when the items are unchanged, as the new binding may hold another value.
    showBound();
}

void PopupPicker::showBound()
{
    int index = -1;
    if (m_binding.get) {
        const int value = m_binding.get();
        for (int i = 0; i < count() && index < 0; ++i)
            if (itemData(i).isValid() && itemData(i).toInt() == value) index = i;
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

std::optional<int> PopupPicker::selectedTag() const
{
    return currentIndex() >= 0 && itemData(currentIndex()).isValid() ? std::optional(itemData(currentIndex()).toInt())
                                                                     : std::nullopt;
}

void bindPopupPicker(PopupPicker* picker, const std::vector<ChoiceItem>& items, Binding<int> binding, Tokens& tokens)
{
    picker->setOptions(items, std::move(binding));
    // showBound reads the binding, so the observation follows what it reads.
    tokens.emplace_back([picker] { picker->showBound(); });
}

} // namespace borealith::ui
