#pragma once

// Run-time translation of every user-visible text the app builds in code. The key is the
// Simplified-Chinese source text; tables live in resources/strings/<language code>.json.
//
//   label->setText(AppL10n::string(QStringLiteral("导出"), language));
//   notice = AppL10n::format(QStringLiteral("已导出 %d 张到 %@"), language, count, folderName);
//
// Fallbacks: a key missing from a language's table shows the English text, and when English
// lacks it too, the key itself; Simplified and Traditional Chinese fall back straight to the
// key. Callable from any thread.
//
// Keys are found by a test that scans the sources for AppL10n::string / AppL10n::format /
// L10N_KEY calls with a literal first argument and checks that the English table has them:
// pass keys as literals, and mark keys kept in tables with L10N_KEY("…").

#include "l10n/AppL10nFormatter.h"
#include "l10n/AppLanguage.h"
#include "l10n/StringTableCache.h"

#include <QString>

#include <vector>

// Marks a literal as a translation key where it is not passed to AppL10n directly.
#define L10N_KEY(text) QStringLiteral(text)

namespace borealith::l10n {

namespace AppL10n {

// The text to show for `key` in `language`.
QString string(const QString& key, AppLanguage language);
// The same lookup over a given set of tables (tests).
QString string(const QString& key, AppLanguage language, StringTableCache& tables);

// Translates the format text `key`, then fills in its placeholders with the language's locale.
QString formatWithArguments(const QString& key, AppLanguage language, const std::vector<FormatArgument>& arguments);

template <class... Arguments>
QString format(const QString& key, AppLanguage language, Arguments&&... arguments)
{
    return formatWithArguments(key, language, {FormatArgument(std::forward<Arguments>(arguments))...});
}

// The locale that formats numbers and dates for `language`.
QLocale locale(AppLanguage language);

} // namespace AppL10n

} // namespace borealith::l10n
