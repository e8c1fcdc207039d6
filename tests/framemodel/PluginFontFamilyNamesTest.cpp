/*
 * Checks that each plugin font case gives the expected family name, and that Qt resolves this name
 * to the expected installed family.
 */
#include "framemodel/PluginFontFamilyNames.h"

#include "framemodel/BundledFontRegistry.h"

#include <gtest/gtest.h>

#include <QFontInfo>

using namespace borealith::framemodel;

// The stored raw texts are not family names; each case stands for a family that resolves.
TEST(PluginFontFamilyNamesTest, EachCaseNamesAFamilyThatResolves)
{
    // Has to come first: looked up before the bundled fonts are available, a name could resolve to
    // some fallback family.
    waitForBundledFonts();
    struct Row {
        PluginFontFamily family;
        const char* name;
        const char* installed;
    };
    for (const Row& row :
         {Row{PluginFontFamily::barlow, "Barlow", "Barlow"}, Row{PluginFontFamily::figtree, "Figtree", "Figtree"},
          Row{PluginFontFamily::poppins, "Poppins", "Poppins"},
          Row{PluginFontFamily::spaceMono, "Space Mono", "Space Mono"},
          Row{PluginFontFamily::dinAlternate, "DIN Alternate", "OSP-DIN"},
          Row{PluginFontFamily::digital7, "Digital-7", "DSEG7 Classic"},
          Row{PluginFontFamily::poxel, "Pixelify Sans", "Pixelify Sans"},
          Row{PluginFontFamily::pretendard, "Pretendard Variable", "Pretendard"}}) {
        EXPECT_EQ(fontFamilyName(row.family), QString::fromUtf8(row.name));
        // QFontInfo reports the family actually used, not the one asked for. Some names therefore
        // resolve to a differently named font, such as "DIN Alternate" to "OSP-DIN" and
        // "Digital-7" to "DSEG7 Classic".
        EXPECT_EQ(QFontInfo(QFont(fontFamilyName(row.family))).family(), QString::fromUtf8(row.installed)) << row.name;
    }
}
