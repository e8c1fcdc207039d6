#include "contactsheet/views/ContactSheetSegments.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace borealith::contactsheet {

ContactSheetSegments::ContactSheetSegments(const QString& name, const std::vector<std::pair<QString, int>>& choices,
                                           QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    m_group.setExclusive(false); // lets setValue show no choice at all
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const auto& [label, value] : choices) {
        auto* button = new QToolButton(this);
        button->setText(label);
        button->setAccessibleName(label);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button);
        m_group.addButton(button, value);
    }
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int value) {
        setValue(value);
        if (onSelect) onSelect(value);
    });
}

void ContactSheetSegments::setValue(std::optional<int> value)
{
    for (QAbstractButton* button : m_group.buttons()) button->setChecked(value && m_group.id(button) == *value);
}

} // namespace borealith::contactsheet
