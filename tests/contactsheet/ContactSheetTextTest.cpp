/*
 * Checks how ContactSheetText::make turns the settings, the photo-derived suggestions, a frame
 * count and today's date into a sheet's printed texts. A fixed set of suggestions and two fixed
 * dates go in, so the results don't depend on the day of the run.
 */
#include "contactsheet/ContactSheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith::contactsheet;
using borealith::platform::Date;

// 2024-03-05 and 2023-11-20, both at midday UTC.
const Date kShot{731332800.0};
// Seconds count from 2001-01-01 UTC. Midday keeps the calendar day the same in zones less than
// twelve hours from UTC.
const Date kToday{722174400.0};

ContactSheetDefaults nikon()
{
    return {QStringLiteral("Nikon"), QStringLiteral("Nikon Z6"), QStringLiteral("Z6"), kShot};
}

TEST(ContactSheetText, EmptySettingsFallBackToWhatThePhotosSuggest)
{
    const ContactSheetText text = ContactSheetText::make({}, nikon(), 36, kToday);
    // The maker is upper-cased for the edge and the logo, while the title keeps its case. The shot
    // date wins over kToday.
    EXPECT_EQ(text, (ContactSheetText{"NIKON", "NIKON", "Nikon Z6", "", "2024-03-05  \u00B7  36 frames"}));
}

TEST(ContactSheetText, SettingsAreTrimmedAndWinOverTheSuggestions)
{
    ContactSheetConfiguration c;
    c.edgeText = QStringLiteral("  Portra 400\n");
    c.logoText = QStringLiteral(" Studio ");
    c.title = QStringLiteral(" Roll 12 ");
    c.subtitle = QStringLiteral(" A62963 ");
    c.author = QStringLiteral("  Ada ");
    const ContactSheetText text = ContactSheetText::make(c, nikon(), 1, kToday);
    EXPECT_EQ(
        text,
        (ContactSheetText{"Portra 400", "Studio", "Roll 12", "A62963", "Ada  \u00B7  2024-03-05  \u00B7  1 frame"}));
}

TEST(ContactSheetText, InfoLineItems)
{
    struct Case {
        bool date, count;
        QString author;
        qint64 frames;
        ContactSheetDefaults defaults;
        QString info;
    };
    // A blank author is dropped together with its separator, so " " with one frame gives plain "1
    // frame". Zero takes the plural.
    const std::vector<Case> cases = {
        {false, false, "", 3, nikon(), ""},
        {false, true, "", 0, nikon(), "0 frames"},
        {false, true, " ", 1, nikon(), "1 frame"},
        {true, false, "", 3, ContactSheetDefaults(), "2023-11-20"}, // no photo dated: today
        {false, false, "Ada", 3, nikon(), "Ada"},
    };
    for (const Case& c : cases) {
        ContactSheetConfiguration configuration;
        configuration.showsDate = c.date;
        configuration.showsFrameCount = c.count;
        configuration.author = c.author;
        EXPECT_EQ(ContactSheetText::make(configuration, c.defaults, c.frames, kToday).info, c.info)
            << c.info.toStdString();
    }
}

TEST(ContactSheetText, EdgeTextOffIsEmptyEvenWhenSetAndNoMakerLeavesTextsEmpty)
{
    ContactSheetConfiguration c;
    c.showsEdgeText = false;
    c.edgeText = QStringLiteral("KODAK");
    EXPECT_EQ(ContactSheetText::make(c, nikon(), 2, kToday).edge, "");

    // With no maker or shot date, just the info line has content, and its date comes from kToday.
    const ContactSheetText blank = ContactSheetText::make({}, ContactSheetDefaults(), 0, kToday);
    EXPECT_EQ(blank, (ContactSheetText{"", "", "", "", "2023-11-20  \u00B7  0 frames"}));
}

} // namespace
