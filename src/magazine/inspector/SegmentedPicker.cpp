/*
 * Lays out checkable buttons in a row and maps each to a string identifier. A button's id in the
 * group is its index into m_ids, and clicks, setSelection(), selection() and segment() all
 * translate through that index. A click first fixes the checked states and then reports the
 * identifier.
 */
#include "magazine/inspector/SegmentedPicker.h"

#include "ui/Fonts.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace borealith::magazine {

SegmentedPicker::SegmentedPicker(const QString& name, const std::vector<std::pair<QString, QString>>& segments,
                                 QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    m_group.setExclusive(false); // a value that matches no segment shows none chosen
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const auto& [id, title] : segments) {
        auto* button = new QToolButton(this);
        button->setText(title);
        button->setAccessibleName(title);
        button->setFont(ui::Fonts::system(12));
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button);
        // The id is read before the push below, so it equals the position the identifier is about
        // to take.
        m_group.addButton(button, int(m_ids.size()));
        m_ids.push_back(id);
    }
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int index) {
        const QString id = m_ids[std::size_t(index)];
        // In a group that is not exclusive, clicking the chosen segment unchecks it. Selecting it
        // again restores the check before onSelect runs.
        setSelection(id);
        if (onSelect) onSelect(id);
    });
}

void SegmentedPicker::setSelection(const QString& id)
{
    for (QAbstractButton* button : m_group.buttons()) button->setChecked(m_ids[std::size_t(m_group.id(button))] == id);
}

QString SegmentedPicker::selection() const
{
    for (QAbstractButton* button : m_group.buttons())
        if (button->isChecked()) return m_ids[std::size_t(m_group.id(button))];
    return {};
}

QAbstractButton* SegmentedPicker::segment(const QString& id) const
{
    for (QAbstractButton* button : m_group.buttons())
        if (m_ids[std::size_t(m_group.id(button))] == id) return button;
    return nullptr;
}

} // namespace borealith::magazine
