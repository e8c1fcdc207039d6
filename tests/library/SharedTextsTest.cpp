// Photos that repeat a camera, lens or shutter text hold one copy of it, and lose nothing.
#include "library/store/SharedTexts.h"

#include <gtest/gtest.h>

using borealith::library::SharedTexts;
using borealith::photo::PhotoMetadata;

namespace {

// Builds each text with fromUtf8 so that equal texts begin in separate buffers; otherwise the
// sharing checks could pass without share() doing anything.
PhotoMetadata metadata(const char* camera, const char* lens, const char* shutter)
{
    PhotoMetadata m;
    m.camera = QString::fromUtf8(camera);
    m.cameraCode = QString::fromUtf8("X-T5"); // made at run time, as read from a file
    m.lens = QString::fromUtf8(lens);
    m.shutter = QString::fromUtf8(shutter);
    m.iso = 400;
    m.location = QStringLiteral("Kyoto");
    m.title = QStringLiteral("Temple");
    return m;
}

} // namespace

TEST(SharedTextsTest, EqualTextsShareOneCopyAndEveryFieldKeepsItsValue)
{
    SharedTexts texts;
    PhotoMetadata first = metadata("FUJIFILM X-T5", "XF35mmF1.4 R", "1/250");
    PhotoMetadata second = metadata("FUJIFILM X-T5", "XF23mmF2 R WR", "1/250");
    // Taken before share() runs, so it still has the values as read when the two are compared.
    const PhotoMetadata secondAsRead = second;
    texts.share(first);
    texts.share(second);

    EXPECT_EQ(second, secondAsRead);
    EXPECT_TRUE(second.camera.isSharedWith(first.camera));
    EXPECT_TRUE(second.cameraCode.isSharedWith(first.cameraCode));
    // The shutter is optional, so the text inside it is compared, not the optional itself.
    EXPECT_TRUE(second.shutter->isSharedWith(*first.shutter));
    EXPECT_FALSE(second.lens.isSharedWith(first.lens));
    EXPECT_EQ(second.lens, QStringLiteral("XF23mmF2 R WR"));
}

TEST(SharedTextsTest, MissingAndEmptyTextsStayAsTheyAre)
{
    SharedTexts texts;
    PhotoMetadata m;
    texts.share(m);
    // share() must neither fill an absent shutter nor turn an empty text into something else.
    EXPECT_EQ(m, PhotoMetadata{});
    EXPECT_FALSE(m.shutter);
}
