#pragma once

// The version section of the general page while an update framework runs: its automatic-check
// switch, the channel, when it last checked, and a check button that hands the check to the
// framework (never to the shipped manifest).

#include "l10n/AppLanguage.h"
#include "settings/form/Bindings.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace borealith::updates {
class Updater;
}

namespace borealith::settings {

void addUpdateSettingsRows(ui::SectionCard& section, updates::Updater& updater, l10n::AppLanguage language,
                           Tokens& tokens);

// "尚未检查" (translated) without a date, else the date and time in the language's locale, with
// the abbreviated month name.
QString lastCheckText(const std::optional<QDateTime>& date, l10n::AppLanguage language);

} // namespace borealith::settings
