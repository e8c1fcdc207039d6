#include "l10n/AppLanguage.h"

#include <gtest/gtest.h>

using namespace borealith::l10n;

TEST(AppLanguage, ResolvesFromPreferredLanguages)
{
    struct Case {
        QStringList preferred;
        AppLanguage expected;
    };
    const std::vector<Case> cases = {
        {{"pt-BR", "zh-HK"}, AppLanguage::traditionalChinese},
        {{"zh-Hans-HK"}, AppLanguage::simplifiedChinese},
        {{"zh-Hant"}, AppLanguage::traditionalChinese},
        {{"zh"}, AppLanguage::simplifiedChinese},
        {{"zh-MO"}, AppLanguage::traditionalChinese},
        {{"zh-SG"}, AppLanguage::simplifiedChinese},
        {{"zh_TW.UTF-8"}, AppLanguage::traditionalChinese},
        {{"de-AT", "en-US"}, AppLanguage::german},
        {{"pt-PT", "it"}, AppLanguage::english},
        {{"C", "POSIX", "nl_NL@euro"}, AppLanguage::dutch},
        {{"fr-CA", "zh-TW"}, AppLanguage::french},
        {{"sv", "ja-JP"}, AppLanguage::japanese},
        {{"EN-gb"}, AppLanguage::english},
        {{}, AppLanguage::english},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvedAppLanguage(c.preferred), c.expected) << c.preferred.join(',').toStdString();
}

TEST(AppLanguage, RawValuesAreExactAndDisplayNamesAreNative)
{
    for (AppLanguage language : borealith::platform::json::allCases<AppLanguage>()) {
        EXPECT_EQ(appLanguageFromRawValue(rawValueOf(language)), language);
        EXPECT_EQ(localeIdentifier(language), rawValueOf(language));
    }
    EXPECT_EQ(appLanguageFromRawValue("zh-hans"), std::nullopt);
    EXPECT_EQ(appLanguageFromRawValue("EN"), std::nullopt);
    EXPECT_EQ(appLanguageFromRawValue(""), std::nullopt);
    EXPECT_EQ(displayName(AppLanguage::traditionalChinese), QStringLiteral("繁體中文"));
    EXPECT_EQ(displayName(AppLanguage::danish), QStringLiteral("Dansk"));
}
