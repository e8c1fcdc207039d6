#pragma once

#include "l10n/AppLanguage.h"

#include <QString>

namespace borealith::settings {

// A byte count as file managers write it, in decimal units and the language's locale: "0 bytes",
// "312 kB", "48 MB", "1.2 GB".
QString fileSizeText(qint64 bytes, l10n::AppLanguage language);

} // namespace borealith::settings
