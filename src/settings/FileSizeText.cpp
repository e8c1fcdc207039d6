#include "settings/FileSizeText.h"

#include "l10n/AppL10n.h"

namespace borealith::settings {

QString fileSizeText(qint64 bytes, l10n::AppLanguage language)
{
    const QLocale locale = l10n::AppL10n::locale(language);
    // Whole numbers up to megabytes, one decimal from a gigabyte on.
    const int precision = bytes < 1000LL * 1000 * 1000 ? 0 : 1;
    return locale.formattedDataSize(bytes, precision, QLocale::DataSizeSIFormat);
}

} // namespace borealith::settings
