/*
 * Checks the font choices offered for text, from the table of names and groups to the face Qt
 * finally uses. A choice is turned into a QFont request by way of the shipped faces, the alias
 * lists or the system designs, and QFontInfo then tells which installed face answered it. The
 * tests therefore look at QFont for what was asked and at QFontInfo for what was found. The
 * shipped fonts must be registered before any of this, so the fixture waits for them once.
 */
#include "framemodel/TextFontFamily.h"

#include "framemodel/BundledFontFace.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FontAliases.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include <set>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

namespace {

class TextFontFamilyTest : public ::testing::Test {
protected:
    // Runs once before the first test. Without the wait a lookup could happen before the shipped
    // faces are registered and resolve to another font.
    static void SetUpTestSuite() { waitForBundledFonts(); }

    // The family Qt should pick: the first family of the requested list that is installed.
    static QString firstInstalled(const QStringList& candidates)
    {
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : candidates)
            if (installed.contains(family)) return family;
        return {};
    }
};

TEST_F(TextFontFamilyTest, GroupsListEveryFamilyOnceInDeclarationOrder)
{
    // A multiset keeps repeats, so 20 entries here and 20 distinct ones below together mean that
    // no family is listed twice.
    std::multiset<int> seen;
    for (TextFontGroup g : kAllTextFontGroups)
        for (TextFontFamily f : families(g)) seen.insert(int(f));
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 20u);
    EXPECT_EQ(families(TextFontGroup::korean),
              (std::vector<TextFontFamily>{TextFontFamily::pretendard, TextFontFamily::appleSDGothic}));
    EXPECT_EQ(families(TextFontGroup::chinese),
              (std::vector<TextFontFamily>{TextFontFamily::notoSansCJK, TextFontFamily::pingFang}));
    auto latin = families(TextFontGroup::latin);
    // Stops the test before front() and back() could touch an empty list.
    ASSERT_EQ(latin.size(), 13u);
    EXPECT_EQ(latin.front(), TextFontFamily::barlow);
    EXPECT_EQ(latin.back(), TextFontFamily::spaceMono);
    EXPECT_EQ(title(TextFontGroup::chinese), QStringLiteral("中文"));
}

TEST_F(TextFontFamilyTest, TableValuesAndRawTexts)
{
    EXPECT_EQ(allTextFontFamilies().size(), 20u);
    EXPECT_EQ(familyName(TextFontFamily::notoSansCJK), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(familyName(TextFontFamily::pretendard), QStringLiteral("Pretendard Variable"));
    EXPECT_EQ(familyName(TextFontFamily::hiraginoMaru), QStringLiteral("Hiragino Maru Gothic ProN"));
    // The system designs have no family name of their own, so callers must be ready for no value.
    EXPECT_FALSE(familyName(TextFontFamily::systemSlab).has_value());
    EXPECT_EQ(displayName(TextFontFamily::pingFang), QStringLiteral("苹方"));
    EXPECT_EQ(sampleText(TextFontFamily::digital7), QStringLiteral("NO. 028"));
    EXPECT_EQ(Json(TextFontFamily::barlowBlack).get<std::string>(), "barlowBlack");
    EXPECT_EQ(Json("hiraginoMincho").get<TextFontFamily>(), TextFontFamily::hiraginoMincho);
    // The stored text is the enumerator's spelling, and the match is case sensitive.
    EXPECT_THROW(Json("Barlow").get<TextFontFamily>(), Json::exception);
}

TEST_F(TextFontFamilyTest, PoxelIsTheFamilyTheShippedFileDeclares)
{
    auto face = registeredFace(QStringLiteral("poxel"));
    ASSERT_TRUE(face.has_value());
    // The expected name comes from the font file itself, so replacing the file with one that
    // declares another family fails here.
    EXPECT_EQ(familyName(TextFontFamily::poxel), face->family);
}

// Every family at every weight resolves to an installed face: the shipped face for the weight
// where the family has one, else the first installed family of its alias list.
TEST_F(TextFontFamilyTest, EveryFamilyAtEveryWeightResolvesToAnInstalledFace)
{
    for (TextFontFamily family : allTextFontFamilies()) {
        for (FontWeight weight : kAllFontWeights) {
            SCOPED_TRACE(displayName(family).toStdString() + " " + std::to_string(int(weight)));
            // QFontInfo resolves the request, which makes this the face text would really be drawn
            // with.
            QFontInfo info(font(family, 24, weight));
            EXPECT_TRUE(QFontDatabase::families().contains(info.family())) << info.family().toStdString();
            auto name = familyName(family);
            // Three cases follow: a shipped face for this weight, a named family without one, and
            // a system design that has no name at all. The false asks for the upright face.
            auto faceName = name ? BundledFontFace::postScriptName(*name, weight, false) : std::nullopt;
            if (faceName) {
                auto face = registeredFace(*faceName);
                ASSERT_TRUE(face.has_value());
                EXPECT_EQ(info.family(), face->family);
                // Compared with the weight the face declares, not the one requested.
                EXPECT_EQ(info.weight(), face->weight);
            } else if (name) {
                EXPECT_EQ(info.family(), firstInstalled(FontAliases::families(*name)));
            } else {
                EXPECT_FALSE(info.family().isEmpty());
                // The loop does not know which design a system family uses, so a family from any
                // of the four lists will do.
                EXPECT_TRUE(FontAliases::systemFamilies(SystemFontDesign::standard).contains(info.family()) ||
                            FontAliases::systemFamilies(SystemFontDesign::serif).contains(info.family()) ||
                            FontAliases::systemFamilies(SystemFontDesign::rounded).contains(info.family()) ||
                            FontAliases::systemFamilies(SystemFontDesign::monospaced).contains(info.family()));
            }
            // systemSlab is the one choice that is slanted by design; elsewhere an italic result
            // means the wrong face was picked.
            EXPECT_EQ(info.italic(), family == TextFontFamily::systemSlab);
        }
    }
}

TEST_F(TextFontFamilyTest, StandInsAnswerForFacesThatCannotBeShipped)
{
    // The requested family and the one found differ on purpose here, so the check has to go
    // through QFontInfo.
    EXPECT_EQ(QFontInfo(font(TextFontFamily::digital7, 20, FontWeight::regular)).family(),
              QStringLiteral("DSEG7 Classic"));
    EXPECT_EQ(QFontInfo(font(TextFontFamily::dinAlternate, 20, FontWeight::bold)).family(), QStringLiteral("OSP-DIN"));
    EXPECT_EQ(QFontInfo(font(TextFontFamily::pretendard, 20, FontWeight::regular)).family(),
              QStringLiteral("Pretendard"));
    // Qt's own substitution table knows the same aliases, for code that names a family directly.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Digital-7"))).family(), QStringLiteral("DSEG7 Classic"));
}

TEST_F(TextFontFamilyTest, SystemDesignsAndTraits)
{
    QFont slab = font(TextFontFamily::systemSlab, 18, FontWeight::regular);
    EXPECT_TRUE(slab.italic());
    // The slab choice is the serif design set in italic, so it shares that design's family list.
    EXPECT_EQ(slab.families(), FontAliases::systemFamilies(SystemFontDesign::serif));
    QFont mono = font(TextFontFamily::systemMono, 18, FontWeight::bold);
    // Whether the pitch is fixed is a property of the face found, hence QFontInfo here.
    EXPECT_TRUE(QFontInfo(mono).fixedPitch());
    // barlowBlack has no face table: the family "Barlow Black" with the weight applied.
    QFont black = font(TextFontFamily::barlowBlack, 18, FontWeight::light);
    EXPECT_EQ(black.families().first(), QStringLiteral("Barlow Black"));
    // The requested weight is passed on as it is, even though the family's name already speaks of
    // a heavy one.
    EXPECT_EQ(black.weight(), QFont::Light);

    // The last argument of ctFont asks for bold: false gives the normal weight and true gives
    // bold. The slant of the slab is kept either way it is requested, here through ctFont as well
    // as through font above.
    EXPECT_TRUE(ctFont(TextFontFamily::systemSlab, 12, false).italic());
    EXPECT_EQ(ctFont(TextFontFamily::systemSlab, 12, false).weight(), QFont::Normal);
    QFont plain = ctFont(TextFontFamily::systemSans, 12, false);
    EXPECT_EQ(plain, systemCTFont(TextFontFamily::systemSans, 12));
    EXPECT_FALSE(plain.italic());
    EXPECT_EQ(ctFont(TextFontFamily::poppins, 12, true).weight(), QFont::Bold);
    EXPECT_EQ(systemCTFont(TextFontFamily::systemRounded, 12).families(),
              FontAliases::systemFamilies(SystemFontDesign::rounded));
}

TEST_F(TextFontFamilyTest, ItalicFacesExistOnlyForBarlow)
{
    for (FontWeight weight : kAllFontWeights) {
        // The name is read unchecked, so this family needs an italic face name at each weight.
        auto face = registeredFace(*BundledFontFace::postScriptName(QStringLiteral("Barlow"), weight, true));
        ASSERT_TRUE(face.has_value());
        EXPECT_TRUE(face->italic);
        EXPECT_TRUE(QFontInfo(fontForFace(*face, 20)).italic());
    }
    // The other direction: no other shipped face may be italic. The hyphen in the prefix keeps out
    // families whose names merely begin the same way.
    for (const RegisteredFace& face : registeredFaces()) {
        if (face.italic) {
            EXPECT_TRUE(face.faceName.startsWith(QStringLiteral("Barlow-"))) << face.faceName.toStdString();
        }
    }
}

} // namespace
