#pragma once

// The library page: the RAW preferences with the formats the library reads, what the local index
// and the thumbnail cache hold, their maintenance actions (each asks for confirmation first,
// through the window), and the sample collections.

#include "settings/SettingsPage.h"
#include "settings/StorageMaintenance.h"

#include <functional>

namespace borealith::settings {

class LibrarySettingsPage : public SettingsPage {
public:
    // `confirm` asks the window to confirm and then run an action.
    LibrarySettingsPage(SettingsContext context, std::function<void(MaintenanceAction)> confirm,
                        QWidget* parent = nullptr);

    // Makes sure the index folder exists and shows it in the file manager.
    void revealIndexStorage();

private:
    void addRawSection();
    void addIndexSection();
    void addCacheSection();

    std::function<void(MaintenanceAction)> m_confirm;
};

} // namespace borealith::settings
