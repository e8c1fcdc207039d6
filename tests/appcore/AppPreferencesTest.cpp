/*
 * Checks how preferences are read from and written to a key-value store, using a fresh in-memory
 * store per test or table row. Reading has to cope with whatever is stored: wrong types, wrong
 * letter case and numbers out of range turn into a default or a limit. Setting writes the store
 * straight away in its text or number form, after the same kind of clamping. The last test
 * separates writing from notifying: an equal value is written but wakes no observer.
 */
#include "appcore/AppPreferences.h"

#include "platform/defaults/UserDefaults.h"
#include "platform/observation/ObservationToken.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <limits>

using namespace borealith::appcore;
using borealith::framemodel::ExportFormat;
using borealith::framemodel::MetadataExportPolicy;
using borealith::l10n::AppLanguage;
using borealith::platform::ObservationToken;
using borealith::platform::UserDefaults;
using borealith::platform::json::Json;

namespace {

// The system language for tests that are not about it. A stored language that cannot be read then
// resolves to English, which the table below relies on.
const QStringList kEnglishSystem{"en-US"};

} // namespace

TEST(AppPreferences, DefaultsWhenNothingIsStoredAndNothingIsWrittenAtCreation)
{
    auto defaults = UserDefaults::inMemory();
    // The system languages are tried in order: pt-BR yields none the app has, so zh-HK decides and
    // gives Simplified Chinese.
    AppPreferences preferences(*defaults, {"pt-BR", "zh-HK"});
    EXPECT_EQ(preferences.language(), AppLanguage::simplifiedChinese);
    EXPECT_EQ(preferences.appearance(), AppAppearance::system);
    EXPECT_TRUE(preferences.preferSystemRAWDecode());
    EXPECT_TRUE(preferences.unknownRAWShowsPreview());
    EXPECT_TRUE(preferences.keepLastFrame());
    EXPECT_TRUE(preferences.automaticUpdates());
    EXPECT_EQ(preferences.updateChannel(), UpdateChannel::beta);
    EXPECT_EQ(preferences.exportFormat(), ExportFormat::jpeg);
    EXPECT_EQ(preferences.exportLongEdge(), 3840);
    EXPECT_EQ(preferences.exportCustomLongEdge(), 5000);
    EXPECT_DOUBLE_EQ(preferences.exportQuality(), 0.92);
    EXPECT_EQ(preferences.metadataExportPolicy(), MetadataExportPolicy::removeLocation);
    EXPECT_FALSE(defaults->contains("language")) << "a resolved language is not stored";
}

TEST(AppPreferences, ReadsStoredValuesWithTheirNormalisations)
{
    struct Case {
        // Each row stores one raw value under one key and checks the one property that reads it;
        // the other keys stay absent.
        const char* key;
        Json stored;
        std::function<bool(const AppPreferences&)> check;
    };
    // Text values match by exact case: "PNG" is read, "png" gives the default. For exportLongEdge,
    // 0 and -1 are kept as they are, other positive numbers are held to 512..15000 (10 gives 512),
    // and other negative ones give the default 3840. For exportCustomLongEdge 0 gives the default
    // 5000, 300 rises to 512 and 1e12, too large for 32 bits, comes down to 15000. For
    // exportQuality exactly 0.0 gives the default 0.92, while the rest is held to 0.72..1.0, so
    // -3.0 gives 0.72 and not the default.
    const std::vector<Case> cases = {
        {"language", "zh-Hans", [](auto& p) { return p.language() == AppLanguage::simplifiedChinese; }},
        // Languages the app ships no texts for read as the shipped one they lead to.
        {"language", "ja", [](auto& p) { return p.language() == AppLanguage::english; }},
        {"language", "zh-Hant", [](auto& p) { return p.language() == AppLanguage::simplifiedChinese; }},
        {"language", "JA", [](auto& p) { return p.language() == AppLanguage::english; }},
        {"language", 3, [](auto& p) { return p.language() == AppLanguage::english; }},
        {"appearance", "dark", [](auto& p) { return p.appearance() == AppAppearance::dark; }},
        {"appearance", "Dark", [](auto& p) { return p.appearance() == AppAppearance::system; }},
        {"keepLastFrame", false, [](auto& p) { return !p.keepLastFrame(); }},
        {"keepLastFrame", "no", [](auto& p) { return p.keepLastFrame(); }},
        {"updateChannel", "stable", [](auto& p) { return p.updateChannel() == UpdateChannel::stable; }},
        {"updateChannel", "Stable", [](auto& p) { return p.updateChannel() == UpdateChannel::beta; }},
        {"exportFormat", "PNG", [](auto& p) { return p.exportFormat() == ExportFormat::png; }},
        {"exportFormat", "png", [](auto& p) { return p.exportFormat() == ExportFormat::jpeg; }},
        {"exportLongEdge", 0, [](auto& p) { return p.exportLongEdge() == 0; }},
        {"exportLongEdge", -1, [](auto& p) { return p.exportLongEdge() == -1; }},
        {"exportLongEdge", 2048, [](auto& p) { return p.exportLongEdge() == 2048; }},
        {"exportLongEdge", 99999999, [](auto& p) { return p.exportLongEdge() == 15000; }},
        {"exportLongEdge", 10, [](auto& p) { return p.exportLongEdge() == 512; }},
        {"exportLongEdge", -7, [](auto& p) { return p.exportLongEdge() == 3840; }},
        {"exportLongEdge", "big", [](auto& p) { return p.exportLongEdge() == 3840; }},
        {"exportCustomLongEdge", 0, [](auto& p) { return p.exportCustomLongEdge() == 5000; }},
        {"exportCustomLongEdge", 6000, [](auto& p) { return p.exportCustomLongEdge() == 6000; }},
        {"exportCustomLongEdge", 300, [](auto& p) { return p.exportCustomLongEdge() == 512; }},
        {"exportCustomLongEdge", 1e12, [](auto& p) { return p.exportCustomLongEdge() == 15000; }},
        {"exportQuality", 0.0, [](auto& p) { return p.exportQuality() == 0.92; }},
        {"exportQuality", 0.8, [](auto& p) { return p.exportQuality() == 0.8; }},
        {"exportQuality", 1, [](auto& p) { return p.exportQuality() == 1.0; }},
        {"exportQuality", 40.0, [](auto& p) { return p.exportQuality() == 1.0; }},
        {"exportQuality", 0.1, [](auto& p) { return p.exportQuality() == 0.72; }},
        {"exportQuality", -3.0, [](auto& p) { return p.exportQuality() == 0.72; }},
        {"metadataExportPolicy", "removeAll",
         [](auto& p) { return p.metadataExportPolicy() == MetadataExportPolicy::removeAll; }},
        {"metadataExportPolicy", "strip",
         [](auto& p) { return p.metadataExportPolicy() == MetadataExportPolicy::removeLocation; }},
    };
    for (const Case& c : cases) {
        // A new store per row, or the value of an earlier row would still be there for the next
        // one.
        auto defaults = UserDefaults::inMemory();
        defaults->set(c.key, c.stored);
        // The value is stored before the preferences are created, so this exercises the reading at
        // creation and not a setter.
        AppPreferences preferences(*defaults, kEnglishSystem);
        EXPECT_TRUE(c.check(preferences)) << c.key << " = " << c.stored.dump();
    }
}

TEST(AppPreferences, SettersWriteAtOnceInTheStoredFormAndClamp)
{
    auto defaults = UserDefaults::inMemory();
    AppPreferences preferences(*defaults, kEnglishSystem);
    preferences.language.set(AppLanguage::simplifiedChinese);
    preferences.exportFormat.set(ExportFormat::heic);
    preferences.updateChannel.set(UpdateChannel::stable);
    preferences.keepLastFrame.set(false);
    preferences.exportLongEdge.set(40000);
    // A negative number set here is clamped up to 512; it does not lead to the default 5000 as a
    // stored 0 does.
    preferences.exportCustomLongEdge.set(-5);
    // NaN compares false with every limit, so a plain clamp could let it through. It has to end up
    // as the default 0.92.
    preferences.exportQuality.set(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(defaults->stringValue("language"), "zh-Hans");
    EXPECT_EQ(defaults->stringValue("exportFormat"), "HEIC");
    EXPECT_EQ(defaults->stringValue("updateChannel"), "stable");
    EXPECT_EQ(defaults->boolValue("keepLastFrame"), false);
    EXPECT_EQ(defaults->integerValue("exportLongEdge"), 15000);
    // The property itself must hold the clamped value too, not just the store, or it would change
    // at the next launch.
    EXPECT_EQ(preferences.exportLongEdge(), 15000);
    EXPECT_EQ(defaults->integerValue("exportCustomLongEdge"), 512);
    EXPECT_EQ(defaults->doubleValue("exportQuality"), 0.92);

    // A second object over the same store acts as a relaunch. German as the system language shows
    // that the stored choice wins over the system's.
    AppPreferences reread(*defaults, {"de"});
    EXPECT_EQ(reread.language(), AppLanguage::simplifiedChinese);
    EXPECT_EQ(reread.exportFormat(), ExportFormat::heic);
    EXPECT_FALSE(reread.keepLastFrame());
}

TEST(AppPreferences, EqualValueIsWrittenAgainButNotifiesNobody)
{
    auto defaults = UserDefaults::inMemory();
    AppPreferences preferences(*defaults, kEnglishSystem);
    int runs = 0;
    ObservationToken token([&] {
        preferences.keepLastFrame();
        ++runs;
    });
    // Nothing is stored yet and the default is true, so this sets the value the property already
    // has.
    preferences.keepLastFrame.set(true);
    QCoreApplication::processEvents();
    // The 1 is the run at the token's creation; the equal value added none.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(defaults->boolValue("keepLastFrame"), true) << "written even though unchanged";

    // A real change, to show that the observation was still alive while it stayed quiet above.
    preferences.keepLastFrame.set(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}
