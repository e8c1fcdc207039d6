/*
 * Checks how a family, a weight and an italic flag lead to the PostScript name of a bundled face,
 * and that those names agree with the shipped font files. The lookup is tested case by case, then
 * run over every family, weight and slant to compare its results with the file list. The last test
 * looks for the listed files in the source tree.
 */
#include "framemodel/BundledFontFace.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace borealith::framemodel;

namespace {

struct FaceCase {
    const char* family;
    FontWeight weight;
    bool italic;
    const char* expected; // nullptr: no face
};

// Each FaceCase runs as a test of its own, so one wrong face doesn't hide the others.
class PostScriptNameTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(PostScriptNameTest, PicksTheFaceOrNone)
{
    const FaceCase& c = GetParam();
    auto name = BundledFontFace::postScriptName(QString::fromUtf8(c.family), c.weight, c.italic);
    if (c.expected) {
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, QString::fromUtf8(c.expected));
    } else {
        // The message is evaluated only when the check fails, which is when the name has a value,
        // so the dereference is never reached on an empty optional.
        EXPECT_FALSE(name.has_value()) << name->toStdString();
    }
}

// Figtree has no face at 100 or 200, so thin passes both and lands on Light.
INSTANTIATE_TEST_SUITE_P(Faces, PostScriptNameTest,
                         ::testing::Values(
                             // A missing weight takes the next heavier face, never a lighter one.
                             FaceCase{"Figtree", FontWeight::thin, false, "Figtree-Light"},
                             FaceCase{"Figtree", FontWeight::ultraLight, false, "Figtree-Light"},
                             FaceCase{"Figtree", FontWeight::black, false, "Figtree-Black"},
                             FaceCase{"Barlow", FontWeight::regular, true, "Barlow-Italic"},
                             FaceCase{"Barlow", FontWeight::thin, true, "Barlow-ThinItalic"},
                             FaceCase{"Barlow", FontWeight::black, true, "Barlow-BlackItalic"},
                             FaceCase{"Barlow", FontWeight::semibold, true, "Barlow-SemiBoldItalic"},
                             FaceCase{"Barlow", FontWeight::regular, false, "Barlow-Regular"},
                             FaceCase{"Poppins", FontWeight::heavy, false, "Poppins-ExtraBold"},
                             FaceCase{"Poppins", FontWeight::ultraLight, false, "Poppins-ExtraLight"},
                             // Italic only where the family has italic faces: no upright fallback.
                             FaceCase{"Poppins", FontWeight::regular, true, nullptr},
                             FaceCase{"Figtree", FontWeight::bold, true, nullptr},
                             // Unknown family, exact-text lookup, weight outside the nine.
                             FaceCase{"Space Mono", FontWeight::regular, false, nullptr},
                             FaceCase{"barlow", FontWeight::regular, false, nullptr},
                             FaceCase{"Barlow", FontWeight(450), false, nullptr},
                             FaceCase{"Barlow", FontWeight(0), false, nullptr}));

TEST(BundledFontFaceTest, WeightStyleNamesAreTheNineWeightsAscending)
{
    const auto& table = BundledFontFace::weightStyleNames();
    // The size is asserted first because the loop and the fixed indexes below rely on nine
    // entries.
    ASSERT_EQ(table.size(), 9u);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].first, kAllFontWeights[i]);
    // Style names differ from the enumerators in places: ultraLight is "ExtraLight" and heavy is
    // "ExtraBold".
    EXPECT_EQ(table.front().second, QStringLiteral("Thin"));
    EXPECT_EQ(table[1].second, QStringLiteral("ExtraLight"));
    EXPECT_EQ(table[7].second, QStringLiteral("ExtraBold"));
    EXPECT_EQ(table.back().second, QStringLiteral("Black"));
}

TEST(BundledFontFaceTest, EveryFaceNameHasItsFileInTheShippedList)
{
    const QStringList& files = bundledFontFileNames();
    ASSERT_EQ(files.size(), 41);
    QStringList faces;
    for (const QString& family : BundledFontFace::families().keys())
        for (FontWeight weight : kAllFontWeights)
            for (bool italic : {false, true})
                if (auto face = BundledFontFace::postScriptName(family, weight, italic)) faces << *face;
    // Weights that fall back to a heavier face repeat its name. Figtree's thin, ultraLight and
    // light all give Figtree-Light, so its nine upright weights leave seven names.
    faces.removeDuplicates();
    // 34 names out of 41 files: the other seven files are not reached through this lookup. A new
    // face or family has to be counted here as well as in the list.
    EXPECT_EQ(faces.size(), 18 + 9 + 7);
    for (const QString& face : faces) EXPECT_TRUE(files.contains(face + QStringLiteral(".ttf"))) << face.toStdString();
}

TEST(BundledFontFaceTest, EveryShippedFileExistsInTheResources)
{
    for (const QString& name : bundledFontFileNames()) {
        QFileInfo file(QStringLiteral(BOREALITH_SOURCE_DIR "/resources/Fonts/") + name);
        EXPECT_TRUE(file.isFile()) << name.toStdString();
        // A size floor catches an empty or stub file that would pass the check for existence.
        EXPECT_GT(file.size(), 10000) << name.toStdString();
    }
}

} // namespace
