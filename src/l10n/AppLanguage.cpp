#include "l10n/AppLanguage.h"

#include "platform/defaults/UserDefaults.h"

#include <QLocale>
#include <QRegularExpression>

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

AppLanguage resolvedAppLanguage(const QStringList& preferredLanguages)
{
    for (const QString& identifier : preferredLanguages) {
        const LanguageParts parts = parseIdentifier(identifier);
        if (parts.code.isEmpty()) continue;
        if (parts.code == QLatin1String("zh")) {
            if (!parts.script.isEmpty())
                return parts.script == QLatin1String("Hant") ? AppLanguage::traditionalChinese
                                                             : AppLanguage::simplifiedChinese;
            const bool traditionalRegion = parts.region == QLatin1String("TW") || parts.region == QLatin1String("HK") ||
                parts.region == QLatin1String("MO");
            return traditionalRegion ? AppLanguage::traditionalChinese : AppLanguage::simplifiedChinese;
        }
        for (AppLanguage language : platform::json::allCases<AppLanguage>()) {
            if (rawValueOf(language) == parts.code) return language;
        }
    }
    return AppLanguage::english;
}

QStringList systemPreferredLanguages()
{
    // LANGUAGE holds the user's ordered list ("de:en"); Qt's list follows LC_MESSAGES/LANG.
    QStringList languages;
    const QString list = qEnvironmentVariable("LANGUAGE");
    if (!list.isEmpty()) languages = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages += QLocale::system().uiLanguages();
    return languages;
}

AppLanguage currentAppLanguage()
{
    if (auto stored = platform::UserDefaults::standard().stringValue(QStringLiteral("language"))) {
        if (auto language = appLanguageFromRawValue(*stored)) return *language;
    }
    return resolvedAppLanguage(systemPreferredLanguages());
}

} // namespace borealith::l10n
