/*
 * Writes one file for each way a photo can fail to decode and checks the problem that
 * diagnoseSourceProblem names for it. The broken JPEGs are cut from one whole encoded picture, so
 * they start with genuine JPEG bytes. The expectations sit in a table keyed by file name.
 */
#include "platform/imageio/SourceProblem.h"

#include "imaging/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace borealith::platform;
using ImageSource::SourceProblem;
namespace fixtures = borealith::testing::fixtures;

// What is wrong with a photo that did not decode, as the notice that names it says.
TEST(SourceProblem, EachFileSaysWhatIsWrongWithIt)
{
    borealith::testing::TempFolder folder;
    const auto path = [&](const char* name) { return folder.file(QString::fromLatin1(name)); };
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(fixtures::writeQt(picture, path("whole.jpg")));
    const QByteArray jpeg = fixtures::readBytes(path("whole.jpg"));
    ASSERT_TRUE(fixtures::writeBytes(path("cut.jpg"), jpeg.left(jpeg.size() / 2)));
    // Forty bytes still carry the JPEG signature, which is why this counts as damaged and not as
    // unsupported, unlike the plain text in notes.jpg.
    ASSERT_TRUE(fixtures::writeBytes(path("header-only.jpg"), jpeg.left(40)));
    ASSERT_TRUE(fixtures::writeBytes(path("notes.jpg"), "These are notes, not a photo."));
    // A camera raw extension on bytes of no known format: the name alone must not make the file
    // count as a damaged photo.
    ASSERT_TRUE(fixtures::writeBytes(path("unknown.cr2"), QByteArray(4096, 'x')));
    ASSERT_TRUE(fixtures::writeBytes(path("empty.png"), QByteArray()));
    // The file declares 60000 x 60000, or 3.6 billion pixels, and is to be reported by that size.
    ASSERT_TRUE(fixtures::writeBytes(path("huge.tif"), fixtures::hugeDeclaredTiff(60000, 60000)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path("folder.jpg")));

    // missing.jpg is deliberately never created. The FIFO and the folder carry a photo's
    // extension, so only a look at the file type tells them apart from one.
    const std::pair<const char*, SourceProblem> rows[] = {
        {"missing.jpg", SourceProblem::unreadable},   {"fifo.jpg", SourceProblem::unreadable},
        {"folder.jpg", SourceProblem::unreadable},    {"notes.jpg", SourceProblem::unsupported},
        {"unknown.cr2", SourceProblem::unsupported},  {"cut.jpg", SourceProblem::damaged},
        {"header-only.jpg", SourceProblem::damaged},  {"empty.png", SourceProblem::damaged},
        {"huge.tif", SourceProblem::tooLarge},
    };
    for (const auto& [name, problem] : rows) EXPECT_EQ(ImageSource::diagnoseSourceProblem(path(name)), problem) << name;
}
