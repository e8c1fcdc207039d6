#pragma once

// The first settings page: the interface language, the appearance, and the version section —
// the update framework's section when one runs, else the check of the shipped manifest.

#include "settings/SettingsPage.h"

namespace borealith::settings {

class GeneralSettingsPage : public SettingsPage {
public:
    explicit GeneralSettingsPage(SettingsContext context, QWidget* parent = nullptr);

private:
    void addVersionCheckSection();
};

} // namespace borealith::settings
