#include "l10n/AppLanguage.h"

#include "platform/defaults/UserDefaults.h"

#include <QRegularExpression>

#include <algorithm>

namespace borealith::l10n {

namespace {

struct LanguageParts {
    QString code; // lower case
    QString script; // "Hans", "Hant", or empty
    QString region; // upper case, or empty
};

// "zh-Hant-TW", "zh_TW.UTF-8", "de-AT", "sr-Latn" … into their parts; an identifier without a
// two- or three-letter language code gives an empty code.
LanguageParts parseIdentifier(QString identifier)
{
    identifier = identifier.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QStringList fields = identifier.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    LanguageParts parts;
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]+$"));
    if (fields.isEmpty() || fields[0].size() < 2 || fields[0].size() > 3 || !letters.match(fields[0]).hasMatch())
        return parts;
    parts.code = fields[0].toLower();
    for (int i = 1; i < fields.size(); ++i) {
        const QString& field = fields[i];
        if (field.size() == 4 && parts.script.isEmpty() && parts.region.isEmpty() && letters.match(field).hasMatch()) {
            parts.script = field.left(1).toUpper() + field.mid(1).toLower();
        } else if ((field.size() == 2 && letters.match(field).hasMatch()) ||
                   (field.size() == 3 && field[0].isDigit())) {
            if (parts.region.isEmpty()) parts.region = field.toUpper();
        }
    }
    return parts;
}

} // namespace

QString rawValueOf(AppLanguage language)
{
    const auto raw = platform::json::rawValue(language);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

std::optional<AppLanguage> appLanguageFromRawValue(const QString& rawValue)
{
    return platform::json::enumFromRaw<AppLanguage>(rawValue);
}

QString displayName(AppLanguage language)
{
    switch (language) {
    case AppLanguage::english: return QStringLiteral("English");
    case AppLanguage::simplifiedChinese: return QStringLiteral("简体中文");
    case AppLanguage::traditionalChinese: return QStringLiteral("繁體中文");
    case AppLanguage::japanese: return QStringLiteral("日本語");
    case AppLanguage::korean: return QStringLiteral("한국어");
    case AppLanguage::french: return QStringLiteral("Français");
    case AppLanguage::german: return QStringLiteral("Deutsch");
    case AppLanguage::spanish: return QStringLiteral("Español");
    case AppLanguage::danish: return QStringLiteral("Dansk");
    case AppLanguage::dutch: return QStringLiteral("Nederlands");
    }
    return QStringLiteral("English");
}

QString localeIdentifier(AppLanguage language)
{
    return rawValueOf(language);
}

const std::vector<AppLanguage>& shippedAppLanguages()
{
    static const std::vector<AppLanguage> shipped{AppLanguage::english, AppLanguage::simplifiedChinese};
    return shipped;
}

bool isShipped(AppLanguage language)
{
    const std::vector<AppLanguage>& shipped = shippedAppLanguages();
    return std::find(shipped.begin(), shipped.end(), language) != shipped.end();
}

AppLanguage resolvedAppLanguage(const QStringList& preferredLanguages)
{
    for (const QString& identifier : preferredLanguages) {
        const LanguageParts parts = parseIdentifier(identifier);
        if (parts.code.isEmpty()) continue;
        // The Traditional-Chinese texts fall back to the Simplified-Chinese source texts anyway;
        // a whole Simplified window reads better than one half in English.
        if (parts.code == QLatin1String("zh")) return AppLanguage::simplifiedChinese;
        for (AppLanguage language : shippedAppLanguages())
            if (rawValueOf(language) == parts.code) return language;
    }
    return AppLanguage::english;
}

QStringList systemPreferredLanguages(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty()) break;
    }
    QStringList languages;
    // gettext reads no LANGUAGE list under the C locale, and neither do we.
    const QString bare = locale.section(QLatin1Char('.'), 0, 0);
    const bool cLocale = bare == QLatin1String("C") || bare == QLatin1String("POSIX");
    if (!cLocale) languages = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!locale.isEmpty()) languages << locale;
    return languages;
}

AppLanguage effectiveAppLanguage(const std::optional<QString>& stored, const QStringList& preferredLanguages)
{
    const std::optional<AppLanguage> chosen = stored ? appLanguageFromRawValue(*stored) : std::nullopt;
    if (chosen && isShipped(*chosen)) return *chosen;
    // A language picked in an older version that shipped none of its texts: where it leads (a
    // Chinese one to Simplified Chinese), else where the desktop's list does.
    QStringList languages = preferredLanguages;
    if (chosen) languages.prepend(rawValueOf(*chosen));
    return resolvedAppLanguage(languages);
}

AppLanguage currentAppLanguage()
{
    return effectiveAppLanguage(platform::UserDefaults::standard().stringValue(QStringLiteral("language")),
                                systemPreferredLanguages());
}

} // namespace borealith::l10n
