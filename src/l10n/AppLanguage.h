#pragma once

// The languages a stored preference can name, stored by raw value ("en", "zh-Hans", …), the
// ones the app ships (English, and the Simplified Chinese it is written in), and the rule that
// picks the shipped language the desktop's list of languages leads to.

#include "platform/json/Json.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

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

// The languages the interface can be shown in, in the order Settings offers them. A stored
// preference for another one reads as the shipped language it leads to.
const std::vector<AppLanguage>& shippedAppLanguages();
bool isShipped(AppLanguage language);

// The first of `preferredLanguages` (most preferred first, "de", "zh_TW.UTF-8", …) that leads
// to a shipped language: a Chinese identifier, whatever its script or region, gives Simplified
// Chinese (the only Chinese shipped, which Traditional-Chinese readers read rather than
// English); another language decides when it is shipped; the rest are passed over. English
// when none leads anywhere.
AppLanguage resolvedAppLanguage(const QStringList& preferredLanguages);

// The desktop's preferred languages, most preferred first, as gettext reads them from
// `environment`: the LANGUAGE list ("de:zh_CN"), unless the locale is "C" or "POSIX", then the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG).
QStringList systemPreferredLanguages(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The language in effect: the stored preference (`stored`, a raw value) when it names a shipped
// language, else the one it and then `preferredLanguages` lead to.
AppLanguage effectiveAppLanguage(const std::optional<QString>& stored, const QStringList& preferredLanguages);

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
