#pragma once

// The about page: the running version (selectable), the changelog and guides, and what the app
// does with the user's photos, with the privacy, terms and support pages.

#include "settings/SettingsPage.h"

namespace borealith::settings {

class AboutSettingsPage : public SettingsPage {
public:
    explicit AboutSettingsPage(SettingsContext context, QWidget* parent = nullptr);
};

} // namespace borealith::settings
