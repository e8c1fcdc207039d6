/*
 * Makes a switch, ties it to a model value through the binding and places it in a section row.
 */
#include "settings/form/Bindings.h"

#include "ui/controls/SectionCard.h"

namespace borealith::settings {

ui::Switch* addSwitchRow(ui::SectionCard& section, const QString& title, const QString& objectName,
                         ui::Binding<bool> binding, Tokens& tokens)
{
    auto* toggle = new ui::Switch(ui::Switch::Size::regular);
    toggle->setAccessibleName(title);
    // The settings window finds a focused control again by this name.
    toggle->setObjectName(objectName);
    ui::bindCheckable(toggle, std::move(binding), tokens);
    section.addRow(title, toggle);
    return toggle;
}

} // namespace borealith::settings
