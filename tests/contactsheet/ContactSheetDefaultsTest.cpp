/*
 * Tests what a sheet suggests for maker, model, camera text and date from its photos. mostCommon()
 * is checked alone first, then ContactSheetDefaults::of() with one photo, with several and with
 * none. The order of the photos settles ties, so the test with several sorts them with
 * sortInSheetOrder() first.
 */
#include "contactsheet/ContactSheetDefaults.h"
#include "contactsheet/ContactSheetOrder.h"

#include "ContactSheetFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith::contactsheet;
using borealith::testing::sheetPhoto;

TEST(ContactSheetDefaults, MostCommonTrimsDropsBlanksAndKeepsTheFirstOfATie)
{
    struct Case {
        QStringList texts;
        std::optional<QString> expected;
    };
    // " Canon " and "Canon" count as one text after trimming, 2 against 1 for Nikon. At 2 against
    // 2 the text met first wins, which also puts "canon" before "Canon".
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{"", "  ", "\n"}, std::nullopt},
        {{" Canon ", "Nikon", "Canon"}, "Canon"},
        {{"Nikon", "Canon", "Canon", "Nikon"}, "Nikon"},
        {{"Sony", "Canon", "Nikon", "Canon"}, "Canon"},
        {{"canon", "Canon"}, "canon"}, // counted case-sensitively
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactSheetDefaults::mostCommon(c.texts), c.expected)
            << c.texts.join(QLatin1Char(0x7C)).toStdString();
}

TEST(ContactSheetDefaults, CameraTextNeverDoublesTheMaker)
{
    struct Case {
        QString camera;
        QString code;
        QString maker, model, cameraText;
    };
    // With a code, the maker is what stands before it in the camera text; without one, the whole
    // text becomes the model and the maker stays empty. The Chinese text says that camera
    // information was not read, and it counts as no camera.
    const std::vector<Case> cases = {
        {"FUJIFILM X-T5", "X-T5", "FUJIFILM", "X-T5", "FUJIFILM X-T5"},
        // A model that names its maker again, in other letters: the model alone.
        {"LEICA Leica-Q2", "Leica-Q2", "LEICA", "Leica-Q2", "Leica-Q2"},
        {"Ricoh", "", "", "Ricoh", "Ricoh"},
        {"", "", "", "", ""},
        {QString::fromUtf16(u"相机信息未读取"), "", "", "", ""},
    };
    for (const Case& c : cases) {
        const ContactSheetDefaults defaults = ContactSheetDefaults::of({sheetPhoto("a.jpg", c.camera, {}, c.code)});
        EXPECT_EQ(defaults.maker, c.maker) << c.camera.toStdString();
        EXPECT_EQ(defaults.makerLogoModel, c.model) << c.camera.toStdString();
        EXPECT_EQ(defaults.camera, c.cameraText) << c.camera.toStdString();
    }
}

TEST(ContactSheetDefaults, EqualMakersGoToTheFirstInSheetOrderAndTheModelFollowsTheMaker)
{
    std::vector<borealith::photo::PhotoAsset> photos = {
        sheetPhoto("c.jpg", "Nikon Z6", 300, "Z6"),         sheetPhoto("d.jpg", "Nikon Z6", 400, "Z6"),
        sheetPhoto("e.jpg", "Nikon Z6", 500, "Z6"),         sheetPhoto("a.jpg", "Canon R5", 100, "R5"),
        sheetPhoto("b.jpg", "Canon R6", 200, "R6"),         sheetPhoto("f.jpg", "Canon R6", 600, "R6"),
        sheetPhoto("g.jpg", "Sony A7", std::nullopt, "A7"),
    };
    // By capture time the dated photos become R5, R6, Z6, Z6, Z6, R6. Canon and Nikon have three
    // each and Canon comes first; unsorted, Nikon would. R6 then wins 2 to 1 among the Canon
    // photos, although Z6 is the most frequent model overall.
    sortInSheetOrder(photos);
    const ContactSheetDefaults defaults = ContactSheetDefaults::of(photos);
    EXPECT_EQ(defaults.maker, "Canon");
    EXPECT_EQ(defaults.makerLogoModel, "R6");
    EXPECT_EQ(defaults.camera, "Canon R6");
    ASSERT_TRUE(defaults.date);
    EXPECT_EQ(defaults.date, sheetPhoto("x", "", 100).metadata.captureDate);
}

TEST(ContactSheetDefaults, NoPhotosSuggestNothing)
{
    EXPECT_EQ(ContactSheetDefaults::of({}), ContactSheetDefaults());
    EXPECT_EQ(ContactSheetDefaults::of({sheetPhoto("a.jpg")}), ContactSheetDefaults());
}

} // namespace
