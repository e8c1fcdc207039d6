/*
 * Checks makerLogoAssetName(), which turns the maker and model texts of a photo into the key of a
 * logo, or into an empty string when nothing matches, and checks the table of maker texts behind
 * it. Letter case does not matter, and the tests centre on texts that could match more than one
 * key.
 */
#include "framemodel/MakerLogoKey.h"

#include <gtest/gtest.h>

#include <set>

using namespace borealith::framemodel;

TEST(MakerLogoKeyTest, KeysForMakersAndModels)
{
    struct Row {
        const char* maker;
        const char* model;
        const char* key;
    };
    // Several rows depend on which rule is tried first. A PENTAX model wins over the RICOH maker.
    // "KONICA MINOLTA" also contains "minolta" but has to give the combined key, and "Lomography"
    // must not stop at "lomo". Apart from Pentax, a model without a maker gives no key, as the
    // X100V row shows.
    for (const Row& row : {
             Row{"NIKON CORPORATION", "NIKON Z 6_2", "nikon"},
             Row{"Canon", "Canon EOS R5", "canon"},
             Row{" canon", "", "canon"}, // substring test finds it after a space
             Row{"RICOH IMAGING COMPANY, LTD.", "PENTAX K-3 Mark III", "pentax"},
             Row{"", "pentax 645Z", "pentax"}, // the model decides, even without a maker
             Row{"OM Digital Solutions", "OM-1", "om-digital-solutions"},
             Row{"OM", "OM-5", "om-digital-solutions"},
             Row{"om system", "", "om-digital-solutions"},
             Row{" om", "", ""}, // not "om", and the table has no match
             Row{"HP", "", "hp"},
             Row{"Hewlett-Packard", "", "hp"},
             Row{"LG", "", "lg"},
             Row{"LG Electronics", "", "lg"},
             Row{"FUJIFILM", "X-T5", "fujifilm"},
             Row{"Fuji Photo Film Co., Ltd.", "", "fujifilm"},
             Row{"KONICA MINOLTA", "DiMAGE", "minolta-konica"},
             Row{"Minolta Co., Ltd.", "", "minolta"},
             Row{"Panasonic Lumix", "", "panasonic"},
             Row{"Lomography", "", "lomography"},
             Row{"LOMO", "", "lomo"},
             Row{"Voigtländer", "", "voigtlander"},
             Row{"Phase One A/S", "", "phaseone"},
             Row{"Arashi Vision", "", "insta360"},
             Row{"SONY", "ILCE-7M4", "sony"},
             Row{"", "X100V", ""},
             Row{"Acme Cameras", "", ""},
         })
        EXPECT_EQ(makerLogoAssetName(QString::fromUtf8(row.maker), QString::fromUtf8(row.model)),
                  QString::fromUtf8(row.key))
            << row.maker << " / " << row.model;
}

TEST(MakerLogoKeyTest, TableHasSixtyFiveDistinctMakerTexts)
{
    std::set<std::string> makers;
    // Stored as std::string so that the set compares the characters and not the pointers. A
    // repeated maker text would count once.
    for (const auto& row : makerLogoKeyTable) makers.insert(row.makerText);
    EXPECT_EQ(makers.size(), 65u);
    // Pins both ends of the table, so a row added before the first or after the last one is
    // noticed.
    EXPECT_STREQ(makerLogoKeyTable.front().makerText, "om digital");
    EXPECT_STREQ(makerLogoKeyTable.back().makerText, "horseman");
}
