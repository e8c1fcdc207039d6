#pragma once

// The bound rows of the settings pages, built on the kit's bound controls (ui/controls/BoundControls.h):
// each control follows the model through an observation kept in the page's `tokens` and writes
// only the user's own changes.
//
//   addSwitchRow(*section, tr("记住上次使用的边框"), QStringLiteral("keep-last-frame"),
//                ui::bindingOf(prefs.keepLastFrame), m_tokens);

#include "ui/controls/SectionCard.h"
#include "ui/controls/Switch.h"
#include "ui/controls/BoundControls.h"
#include "ui/look/Fonts.h"
#include "ui/controls/PopupPicker.h"

#include <utility>
#include <vector>

namespace borealith::settings {

using ui::Tokens;

// A row of `section` titled `title` with a switch over `binding`.
ui::Switch* addSwitchRow(ui::SectionCard& section, const QString& title, const QString& objectName,
                         ui::Binding<bool> binding, Tokens& tokens);

// A pop-up menu of `options` (value and shown text, in order); a value not among them shows no
// selection.
template <class T>
ui::PopupPicker* boundPicker(const std::vector<std::pair<T, QString>>& options, ui::Binding<T> binding, Tokens& tokens)
{
    auto* picker = new ui::PopupPicker;
    picker->setFont(ui::Fonts::system(13));
    ui::bindPopupPicker(picker, options, std::move(binding), tokens);
    return picker;
}

} // namespace borealith::settings
