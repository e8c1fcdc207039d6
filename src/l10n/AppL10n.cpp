/*
 * Finds a text by its full key, then in the English table unless the language is Chinese, then
 * again by the key without its variant, and finally returns that key itself. Formatting translates
 * first, so the placeholders filled in are those of the translation.
 */
#include "l10n/AppL10n.h"

namespace borealith::l10n::AppL10n {

QString string(const QString& key, AppLanguage language)
{
    return string(key, language, StringTableCache::shared());
}

namespace {

// The key without its variant: "收藏" of "收藏#action".
QString plainKey(const QString& key)
{
    const qsizetype mark = key.indexOf(QLatin1Char('#'));
    // A '#' in first place marks no variant: "#1" stays whole.
    return mark > 0 ? key.left(mark) : key;
}

} // namespace

QString string(const QString& key, AppLanguage language, StringTableCache& tables)
{
    const QString plain = plainKey(key);
    const auto table = tables.table(rawValueOf(language));
    if (auto found = table->constFind(key); found != table->constEnd()) return *found;
    const bool chinese = language == AppLanguage::simplifiedChinese || language == AppLanguage::traditionalChinese;
    // The recursion is one level deep, since a shortened key has no '#' left and equals its own
    // plain key.
    if (chinese) return plain == key ? key : string(plain, language, tables);
    const auto english = tables.table(rawValueOf(AppLanguage::english));
    if (auto found = english->constFind(key); found != english->constEnd()) return *found;
    return plain == key ? key : string(plain, language, tables);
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
