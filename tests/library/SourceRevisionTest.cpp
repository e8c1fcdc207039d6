#include "imaging/PhotoResourceKey.h"
#include "library/PhotoLibraryStore.h"
#include "library/PhotoMetadataReader.h"
#include "support/TempFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using borealith::imaging::PhotoResourceKey;
using borealith::photo::PhotoAsset;

namespace {

PhotoAsset unrecorded(const QString& path)
{
    PhotoAsset asset;
    asset.fileURL = QUrl::fromLocalFile(path);
    return asset;
}

// A file's revision is one text wherever it is read: the key of a photo read from the file
// system now, the key of the photo the library recorded, and the receipts' revision all carry
// the modification time at its full precision (here with nanoseconds), never cut to milliseconds.
TEST(SourceRevisionTest, RevisionsOfTheFileAndOfTheLibraryAgreeToTheNanosecond)
{
    borealith::testing::TempFolder folder;
    const QString path = folder.file("a.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const long nanoseconds : {123456789L, 500000000L, 1L, 999999999L}) {
        const timespec times[2] = {{1700000000, 0}, {1700000000, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        const PhotoAsset recorded = borealith::library::PhotoMetadataReader::readAsset(path);
        const QString fromFile = PhotoResourceKey::assetIdentity(unrecorded(path)).second;
        EXPECT_EQ(fromFile, PhotoResourceKey::assetIdentity(recorded).second) << nanoseconds;
        EXPECT_EQ(fromFile, borealith::library::sourceRevision(recorded).section(u':', 0, 0)) << nanoseconds;
        const bool fractionShown =
            nanoseconds != 123456789L || fromFile.startsWith(QStringLiteral("1700000000.123456"));
        EXPECT_TRUE(fractionShown) << fromFile.toStdString();
    }
}

} // namespace
