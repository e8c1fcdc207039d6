#include "l10n/AppL10n.h"

namespace borealith::l10n::AppL10n {

QString string(const QString& key, AppLanguage language)
{
    return string(key, language, StringTableCache::shared());
}

QString string(const QString& key, AppLanguage language, StringTableCache& tables)
{
    const auto table = tables.table(rawValueOf(language));
    if (auto found = table->constFind(key); found != table->constEnd()) return *found;
    if (language == AppLanguage::simplifiedChinese || language == AppLanguage::traditionalChinese) return key;
    const auto english = tables.table(rawValueOf(AppLanguage::english));
    return english->value(key, key);
}

QString formatWithArguments(const QString& key, AppLanguage language, const std::vector<FormatArgument>& arguments)
{
    return AppL10nFormatter::format(string(key, language), arguments, locale(language));
}

QLocale locale(AppLanguage language)
{
    return QLocale(localeIdentifier(language));
}

} // namespace borealith::l10n::AppL10n
