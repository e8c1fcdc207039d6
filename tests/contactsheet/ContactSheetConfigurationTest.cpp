/*
 * Tests how a contact-sheet configuration is stored as JSON and read back through UserDefaults.
 * Tests that need defaults make their own in memory, so none sees what another stored. edited()
 * supplies the values to store, and storeRaw() goes around saveLastConfiguration() so that the
 * loader also meets damaged data.
 */
#include "contactsheet/ContactSheetConfiguration.h"
#include "contactsheet/ContactSheetSettingsStore.h"
#include "platform/defaults/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith::contactsheet;
using borealith::framemodel::TextFontFamily;
using borealith::platform::UserDefaults;
using Json = borealith::platform::json::Json;
namespace json = borealith::platform::json;

ContactSheetConfiguration edited()
{
    ContactSheetConfiguration c;
    c.framesPerStrip = 7; // stored as given, drawn as 6
    c.paper = ContactSheetPaper::black;
    c.portraitMode = ContactSheetPortraitMode::fit;
    c.logoStyle = ContactSheetLogoStyle::text;
    c.showsEdgeText = false;
    c.showsDate = false;
    c.edgeText = QStringLiteral("  KODAK 400 ");
    c.logoText = QStringLiteral("LEICA");
    c.title = QStringLiteral("Roll 12");
    c.subtitle = QStringLiteral("A62963");
    c.author = QStringLiteral("Ada");
    c.edgeFont = TextFontFamily::spaceMono;
    c.longEdge = 100000;
    return c;
}

void storeRaw(UserDefaults& defaults, const Json& value)
{
    defaults.setData(kLastConfigurationKey, json::dumpBytes(value));
}

TEST(ContactSheetConfiguration, StoresEveryFieldAndLeavesAbsentFontsOut)
{
    const Json stored = edited();
    EXPECT_EQ(stored.at("logoStyle"), "text");
    EXPECT_EQ(Json(ContactSheetConfiguration()).at("logoStyle"), "maker_logo");
    EXPECT_EQ(stored.at("edgeFont"), "spaceMono");
    EXPECT_FALSE(stored.contains("textFont"));
    // The count catches a field added to the stored form or lost from it; the absent textFont is
    // not among the 15.
    EXPECT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored.get<ContactSheetConfiguration>(), edited());
}

TEST(ContactSheetConfiguration, LoadsTheDefaultsForAnythingUnreadable)
{
    const Json good = edited();
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
    };
    // Values are taken strictly: the text "6" is not read as 6, 4500.5 is not cut to 4500 and 1 is
    // not true. The logo style is stored as maker_logo, so makerLogo is unknown.
    const std::vector<Case> cases = {
        {"missing longEdge", [](Json& j) { j.erase("longEdge"); }},
        {"unknown paper", [](Json& j) { j["paper"] = "grey"; }},
        {"unknown logo style", [](Json& j) { j["logoStyle"] = "makerLogo"; }},
        {"text where a number belongs", [](Json& j) { j["framesPerStrip"] = "6"; }},
        {"fraction where a whole number belongs", [](Json& j) { j["longEdge"] = 4500.5; }},
        {"number where a switch belongs", [](Json& j) { j["showsDate"] = 1; }},
        {"unknown font", [](Json& j) { j["textFont"] = "comicSans"; }},
        {"not an object", [](Json& j) { j = Json::array(); }},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        // Each case damages a fresh copy, so the damage of one case does not carry into the next.
        Json damaged = good;
        c.damage(damaged);
        storeRaw(*defaults, damaged);
        // One bad field discards the whole object: the valid fields are dropped with it, and no
        // mixture of stored and default values comes back.
        EXPECT_EQ(loadLastConfiguration(*defaults), ContactSheetConfiguration()) << c.what;
        // The unreadable value is left as it was.
        EXPECT_EQ(defaults->dataValue(kLastConfigurationKey), json::dumpBytes(damaged)) << c.what;
    }

    auto defaults = UserDefaults::inMemory();
    EXPECT_EQ(loadLastConfiguration(*defaults), ContactSheetConfiguration()) << "nothing stored";
    // The value is of the wrong kind here, a string under a key that is read as data.
    defaults->setString(kLastConfigurationKey, QStringLiteral("not base64 JSON {"));
    EXPECT_EQ(loadLastConfiguration(*defaults), ContactSheetConfiguration()) << "not data";
}

TEST(ContactSheetConfiguration, ReadsAbsentFontsAsNoneAndKeepsEverythingElse)
{
    Json stored = edited();
    // Fonts are the exception to the rule that a missing field voids the rest: no key means no
    // font, as absent fonts are left out when storing.
    stored.erase("edgeFont");
    auto defaults = UserDefaults::inMemory();
    storeRaw(*defaults, stored);
    ContactSheetConfiguration expected = edited();
    expected.edgeFont.reset();
    EXPECT_EQ(loadLastConfiguration(*defaults), expected);
}

TEST(ContactSheetConfiguration, RemembersEverythingButTitleAndSubtitle)
{
    auto defaults = UserDefaults::inMemory();
    saveLastConfiguration(edited(), *defaults);
    // Reading the stored bytes shows that title and subtitle are emptied on saving, not on
    // loading.
    const Json stored = json::parse(*defaults->dataValue(kLastConfigurationKey));
    EXPECT_EQ(stored.at("title"), "");
    EXPECT_EQ(stored.at("subtitle"), "");
    EXPECT_EQ(stored.at("author"), "Ada");
    EXPECT_EQ(stored.at("edgeText"), "  KODAK 400 ") << "texts are stored untrimmed";

    ContactSheetConfiguration expected = edited();
    expected.title.clear();
    expected.subtitle.clear();
    EXPECT_EQ(loadLastConfiguration(*defaults), expected);
}

} // namespace
