/*
 * Follows the choice of the app's language from the environment to the result:
 * systemPreferredLanguages turns variables into an ordered list, resolvedAppLanguage picks from
 * that list, and effectiveAppLanguage puts a stored choice ahead of it. Environments and lists are
 * built by hand, so the settings of the machine running the tests play no part. The last test
 * covers the exact texts by which languages are stored and shown.
 */
#include "l10n/AppLanguage.h"

#include <gtest/gtest.h>

using namespace borealith::l10n;

// The desktop's list is followed in order to the first language the app ships: English, or a
// Chinese of any script or region, which gives the Simplified Chinese the app is written in.
TEST(AppLanguage, ResolvesToTheFirstShippedLanguageOfTheList)
{
    struct Case {
        QStringList preferred;
        AppLanguage expected;
    };
    // Tags may use hyphen or underscore, carry an encoding or modifier, and come in any case. For
    // ja, en_GB, zh_CN the first is skipped as not shipped, en_GB gives English, and zh_CN no
    // longer counts. A list with no match, or an empty one, gives English.
    const std::vector<Case> cases = {
        {{"de", "zh_CN"}, AppLanguage::simplifiedChinese},
        {{"zh_TW.UTF-8"}, AppLanguage::simplifiedChinese},
        {{"pt-BR", "zh-HK"}, AppLanguage::simplifiedChinese},
        {{"zh-Hans-HK"}, AppLanguage::simplifiedChinese},
        {{"zh-Hant"}, AppLanguage::simplifiedChinese},
        {{"zh"}, AppLanguage::simplifiedChinese},
        {{"de-AT", "en-US"}, AppLanguage::english},
        {{"fr-CA", "zh-TW"}, AppLanguage::simplifiedChinese},
        {{"ja", "en_GB", "zh_CN"}, AppLanguage::english},
        {{"pt-PT", "it"}, AppLanguage::english},
        {{"C", "POSIX", "nl_NL@euro"}, AppLanguage::english},
        {{"EN-gb"}, AppLanguage::english},
        {{}, AppLanguage::english},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvedAppLanguage(c.preferred), c.expected) << c.preferred.join(',').toStdString();
}

TEST(AppLanguage, TheDesktopsListComesFromTheEnvironmentAsGettextReadsIt)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> variables;
        QStringList expected;
    };
    // Of LC_ALL, LC_MESSAGES and LANG only the first one set, in that order, is used. The entries
    // of LANGUAGE go before it, with empty ones dropped, but are ignored when that locale is C or
    // POSIX, even as C.UTF-8.
    const std::vector<Case> cases = {
        {{{"LANGUAGE", "de:zh_CN"}, {"LANG", "en_US.UTF-8"}}, {"de", "zh_CN", "en_US.UTF-8"}},
        {{{"LANG", "zh_TW.UTF-8"}}, {"zh_TW.UTF-8"}},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANGUAGE", "zh_CN"}, {"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
        {{{"LANGUAGE", "zh_CN:"}, {"LC_ALL", "POSIX"}}, {"POSIX"}},
        {{{"LANGUAGE", "zh_CN::en"}}, {"zh_CN", "en"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Starts empty and inherits nothing from the test process.
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables) environment.insert(name, value);
        EXPECT_EQ(systemPreferredLanguages(environment), c.expected) << environment.toStringList().join(' ').toStdString();
    }
    QProcessEnvironment desktop;
    desktop.insert("LANGUAGE", "de:zh_CN");
    desktop.insert("LANG", "de_DE.UTF-8");
    // The list is de, zh_CN, de_DE.UTF-8; German is not shipped, so the second entry decides.
    EXPECT_EQ(resolvedAppLanguage(systemPreferredLanguages(desktop)), AppLanguage::simplifiedChinese);
}

TEST(AppLanguage, AStoredChoiceHoldsWhenShippedAndLeadsOnWhenNot)
{
    const QStringList desktop{"zh_CN"};
    EXPECT_EQ(effectiveAppLanguage(QString("en"), desktop), AppLanguage::english);
    EXPECT_EQ(effectiveAppLanguage(std::nullopt, desktop), AppLanguage::simplifiedChinese);
    // German is a known language but not a shipped one, so the desktop's list decides, just as it
    // does below for a text that names no language.
    EXPECT_EQ(effectiveAppLanguage(QString("de"), desktop), AppLanguage::simplifiedChinese);
    EXPECT_EQ(effectiveAppLanguage(QString("de"), {"en"}), AppLanguage::english);
    // Traditional Chinese is not shipped either, but it leads to Simplified Chinese before the
    // desktop's English is considered.
    EXPECT_EQ(effectiveAppLanguage(QString("zh-Hant"), {"en"}), AppLanguage::simplifiedChinese);
    EXPECT_EQ(effectiveAppLanguage(QString("klingon"), desktop), AppLanguage::simplifiedChinese);
    EXPECT_EQ(shippedAppLanguages(), (std::vector<AppLanguage>{AppLanguage::english, AppLanguage::simplifiedChinese}));
}

TEST(AppLanguage, RawValuesAreExactAndDisplayNamesAreNative)
{
    // Runs over every enum value, shipped or not, so a newly added language must round-trip too.
    for (AppLanguage language : borealith::platform::json::allCases<AppLanguage>()) {
        EXPECT_EQ(appLanguageFromRawValue(rawValueOf(language)), language);
        EXPECT_EQ(localeIdentifier(language), rawValueOf(language));
    }
    // Stored values must match exactly, unlike desktop tags, where "EN-gb" is accepted.
    EXPECT_EQ(appLanguageFromRawValue("zh-hans"), std::nullopt);
    EXPECT_EQ(appLanguageFromRawValue("EN"), std::nullopt);
    EXPECT_EQ(appLanguageFromRawValue(""), std::nullopt);
    EXPECT_EQ(displayName(AppLanguage::traditionalChinese), QStringLiteral("繁體中文"));
    EXPECT_EQ(displayName(AppLanguage::danish), QStringLiteral("Dansk"));
}
