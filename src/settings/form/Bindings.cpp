#include "settings/form/Bindings.h"

#include "settings/form/FormSection.h"

namespace borealith::settings {

void bindSwitch(SwitchButton* toggle, std::function<bool()> read, std::function<void(bool)> write, Tokens& tokens)
{
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, std::move(write));
    tokens.emplace_back([toggle, read = std::move(read)] {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(read());
        toggle->update();
    });
}

SwitchButton* addSwitchRow(FormSection& section, const QString& title, const QString& objectName,
                           std::function<bool()> read, std::function<void(bool)> write, Tokens& tokens)
{
    auto* toggle = new SwitchButton(title);
    toggle->setObjectName(objectName);
    bindSwitch(toggle, std::move(read), std::move(write), tokens);
    section.addRow(title, toggle);
    return toggle;
}

} // namespace borealith::settings
