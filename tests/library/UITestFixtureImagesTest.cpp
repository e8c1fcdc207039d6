/*
 * Checks the generated fixture images: their names, sizes and proportions, the reuse of a file
 * already there, and the empty result when none can be made.
 */
#include "library/store/UITestFixtureImages.h"

#include "support/TempFolder.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace borealith::library;

namespace {

TEST(UITestFixtureImages, EveryImageIs960OnItsLongSideWithItsRowsAspect)
{
    borealith::testing::TempFolder temp;
    const auto& sizes = uiTestFixtureSizes();
    for (int n = 0; n < 19; ++n) {
        auto path = makeUITestImageFile(n, temp.path(), sizes);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(QFileInfo(*path).fileName(), QString::asprintf("fixture-%02d.png", n + 1));
        QImage image(*path);
        const QSize want = sizes[std::size_t(n)];
        EXPECT_EQ(std::max(image.width(), image.height()), 960) << n;
        // Sides are whole pixels, so the proportions can only match approximately.
        EXPECT_NEAR(double(image.width()) / image.height(), double(want.width()) / want.height(), 0.01) << n;
    }
}

TEST(UITestFixtureImages, AnExistingFileIsReusedAsItIs)
{
    borealith::testing::TempFolder temp;
    QFile existing(temp.file("fixture-01.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    auto path = makeUITestImageFile(0, temp.path(), uiTestFixtureSizes());
    ASSERT_TRUE(path);
    // The four bytes of "kept" are not a valid PNG, so this size shows the file was not drawn
    // again.
    EXPECT_EQ(QFileInfo(*path).size(), 4);
}

TEST(UITestFixtureImages, AFolderThatCannotBeWrittenGivesNoFile)
{
    EXPECT_FALSE(makeUITestImageFile(0, QStringLiteral("/proc/no-such-folder"), uiTestFixtureSizes()));
    // Valid indexes here run from 0 to 18, so 19 gives no file even where the folder exists.
    EXPECT_FALSE(makeUITestImageFile(19, QStringLiteral("/tmp"), uiTestFixtureSizes()));
}

} // namespace
