#pragma once

// The contact-sheet settings remembered from one window to the next, in user defaults under
// "borealith.contactSheet.last". A sheet's title and subtitle are never remembered.

#include "contactsheet/ContactSheetConfiguration.h"

#include <QString>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::contactsheet {

inline const QString kLastConfigurationKey = QStringLiteral("borealith.contactSheet.last");

// The remembered settings, or the defaults when nothing usable is stored (nothing is reported,
// and the stored value is left as it is).
ContactSheetConfiguration loadLastConfiguration(const platform::UserDefaults& defaults);

// Stores a copy with the title and subtitle emptied; a value that cannot be encoded keeps the
// previous one.
void saveLastConfiguration(const ContactSheetConfiguration& configuration, platform::UserDefaults& defaults);

} // namespace borealith::contactsheet
