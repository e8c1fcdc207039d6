#pragma once

// The languages the interface can be shown in, stored by raw value ("en", "zh-Hans", …), and
// the rule that picks one from the system's preferred languages.

#include "platform/json/Json.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

namespace borealith::l10n {

enum class AppLanguage {
    english,
    simplifiedChinese,
    traditionalChinese,
    japanese,
    korean,
    french,
    german,
    spanish,
    danish,
    dutch
};

// The raw value, which is also the locale identifier and the string table's name.
QString rawValueOf(AppLanguage language);
// Exact, case-sensitive match of one of the ten raw values.
std::optional<AppLanguage> appLanguageFromRawValue(const QString& rawValue);
// The name written in the language itself, never translated.
QString displayName(AppLanguage language);
QString localeIdentifier(AppLanguage language);

// The first of `preferredLanguages` (most preferred first, "zh-Hant-TW", "pt_BR.UTF-8", …)
// that decides: a Chinese identifier always decides (script Hant, or region TW/HK/MO without a
// script, gives Traditional Chinese; any other gives Simplified); another language decides
// when it is one of ours. English when none decides.
AppLanguage resolvedAppLanguage(const QStringList& preferredLanguages);

// The system's preferred languages, most preferred first.
QStringList systemPreferredLanguages();

// The language in effect for code that holds no preferences object: "language" in the
// standard user defaults, else resolved from the system. Read afresh at every call.
AppLanguage currentAppLanguage();

} // namespace borealith::l10n

template <>
struct borealith::platform::json::EnumTraits<borealith::l10n::AppLanguage> {
    using E = borealith::l10n::AppLanguage;
    static constexpr std::array<std::pair<E, std::string_view>, 10> values{{
        {E::english, "en"},
        {E::simplifiedChinese, "zh-Hans"},
        {E::traditionalChinese, "zh-Hant"},
        {E::japanese, "ja"},
        {E::korean, "ko"},
        {E::french, "fr"},
        {E::german, "de"},
        {E::spanish, "es"},
        {E::danish, "da"},
        {E::dutch, "nl"},
    }};
};

namespace borealith::l10n {
BOREALITH_JSON_ENUM(AppLanguage)
} // namespace borealith::l10n
