#include "l10n/CountText.h"

namespace borealith::l10n {

QString formattedCount(qint64 count, AppLanguage language)
{
    return AppL10n::locale(language).toString(count);
}

QString pluralKey(const QString& key, AppLanguage language, qint64 count)
{
    // Of the shipped languages only English tells one from many; Chinese has no plural.
    const bool one = count == 1 && language != AppLanguage::simplifiedChinese &&
        language != AppLanguage::traditionalChinese && language != AppLanguage::japanese &&
        language != AppLanguage::korean;
    return one ? key + QStringLiteral("#one") : key;
}

} // namespace borealith::l10n
