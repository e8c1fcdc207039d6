#pragma once

// Counts in the window's texts: written with the language's digit grouping ("10,000" in
// English), so that the header and the sidebar never write one count two ways, and in the
// singular where the language calls the count one ("1 photo").
//
//   header->setCount(formatCount(L10N_KEY("%lld 张"), language, photos.size()));
//
// The singular is the table's entry for "<key>#one"; a language without one, or a table without
// the entry, takes `key` (AppL10n reads a key's "#variant" and falls back to the plain key).

#include "l10n/AppL10n.h"

namespace borealith::l10n {

// A count as `language` writes it, with its locale's grouping.
QString formattedCount(qint64 count, AppLanguage language);

// The key's variant for `count` in `language`: "<key>#one" where the language calls the count
// one (English: exactly 1), else `key`.
QString pluralKey(const QString& key, AppLanguage language, qint64 count);

// `key` (or its singular variant) with its first placeholder filled by the grouped count and the
// others by `arguments`.
template <class... Arguments>
QString formatCount(const QString& key, AppLanguage language, qint64 count, Arguments&&... arguments)
{
    return AppL10n::formatWithArguments(
        pluralKey(key, language, count), language,
        {FormatArgument(formattedCount(count, language)), FormatArgument(std::forward<Arguments>(arguments))...});
}

} // namespace borealith::l10n
