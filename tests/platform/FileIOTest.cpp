/*
 * Writes files of chosen sizes with writeAtomically and reads them back with readFile under a byte
 * limit, expecting either the whole content or no value, never a shortened file.
 */
#include "platform/files/FileIO.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace borealith::platform;
using borealith::testing::TempFolder;

TEST(FileIOTest, ReadFileReturnsWholeFilesWithinTheLimit)
{
    TempFolder folder;
    struct Case {
        const char* name;
        qsizetype size;
        qint64 limit;
        bool read;
    };
    // The limit is inclusive: 10 bytes under a limit of 10 are read, 11 are refused.
    const Case cases[] = {
        {"empty", 0, 10, true},
        {"small", 5, 10, true},
        {"at the limit", 10, 10, true},
        {"over the limit", 11, 10, false},
        {"several read chunks", 200 * 1024 + 7, qint64(1) << 31, true},
        {"chunks over the limit", 200 * 1024, 150 * 1024, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray content(test.size, '\0');
        // The pattern repeats every 251 bytes, which divides no power-of-two chunk size, so
        // swapped or repeated chunks would show.
        for (qsizetype i = 0; i < content.size(); ++i) content[i] = char(i * 31 % 251);
        const QString path = folder.file(QString::fromLatin1(test.name));
        ASSERT_TRUE(files::writeAtomically(path, content));
        const auto bytes = files::readFile(path, test.limit);
        ASSERT_EQ(bytes.has_value(), test.read);
        if (bytes) {
            EXPECT_EQ(*bytes, content);
        }
    }
    EXPECT_FALSE(files::readFile(folder.file(QStringLiteral("missing"))));
}

// Files that report no size (the kernel's own) still read to their end.
TEST(FileIOTest, ReadFileReadsFilesWithoutASize)
{
    // Linux reports a size of 0 for this file though it has content.
    const auto status = files::readFile(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->contains("VmRSS"));
}
