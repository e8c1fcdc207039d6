// A photo path may name a FIFO, a device or a link to one: every reader must refuse it at once
// instead of blocking on the open or reading without end.
#include "platform/files/FileIO.h"
#include "platform/files/RegularFile.h"
#include "platform/imageio/ImageDestinationMetadata.h"
#include "platform/imageio/ImageHeaderReader.h"
#include "platform/imageio/ImageMetadataReader.h"
#include "platform/imageio/ImageSource.h"

#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace borealith;
using namespace borealith::platform;
using borealith::testing::TempFolder;

namespace {

// One way of reading a path, reduced to whether it got anything out of it, so that readers with
// different result types can share a loop.
struct Reader {
    const char* name;
    std::function<bool(const QString&)> readsSomething;
};

// The table has static storage, which lets a detached thread go on using an entry by reference
// even after the test has returned.
const Reader kReaders[] = {
    {"readFile", [](const QString& p) { return files::readFile(p).has_value(); }},
    {"RegularFile", [](const QString& p) { return files::RegularFile::open(p).has_value(); }},
    {"thumbnail", [](const QString& p) { return ImageSource::thumbnail(p, 64).has_value(); }},
    {"fallbackThumbnail", [](const QString& p) { return ImageSource::fallbackThumbnail(p, 64).has_value(); }},
    {"metadata", [](const QString& p) { return ImageMetadataReader::readProperties(p).opened; }},
    {"header", [](const QString& p) { return ImageHeaderReader::read(p, HeaderKind::automatic).has_value(); }},
    {"raw header", [](const QString& p) { return ImageHeaderReader::read(p, HeaderKind::cameraRaw).has_value(); }},
    {"heif header", [](const QString& p) { return ImageHeaderReader::read(p, HeaderKind::heif).has_value(); }},
    {"export metadata", [](const QString& p) { return imageio::SourceMetadataSnapshot::readFile(p).has_value(); }},
};

// Runs `body` on a thread of its own and waits for it at most `seconds`; a body still running
// then is left behind (the FIFO's writer end is opened to let a blocked open go).
std::optional<bool> within(double seconds, std::function<bool()> body, const QString& fifo)
{
    // Shared by the waiting test and the detached thread. Each holds a shared_ptr to it, so a body
    // that finishes after the timeout still has a live mutex and result to write to.
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<bool> result;
    };
    auto state = std::make_shared<State>();
    // Detached and not joined, since joining a blocked body would hang the test that is meant to
    // report it.
    std::thread([state, body = std::move(body)] {
        const bool result = body();
        std::lock_guard lock(state->mutex);
        state->result = result;
        state->done.notify_all();
    }).detach();
    std::unique_lock lock(state->mutex);
    // The predicate covers a body that finished before the wait began, whose notification would
    // otherwise be missed, as well as spurious wake-ups.
    if (state->done.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return state->result.has_value(); }))
        return state->result;
    // Opening the writer end completes a reader's blocked open, and closing it gives that reader
    // end of file. With O_NONBLOCK the call fails at once when nobody is reading, so it cannot
    // block the test in turn.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    return std::nullopt;
}

TEST(SpecialFilesTest, EveryReaderRefusesFifosDevicesAndLinksToThemAtOnce)
{
    TempFolder folder;
    const QString fifo = folder.file(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Special {
        const char* name;
        QString path;
    };
    // The FIFO would block an open for lack of a writer, while /dev/zero opens at once and never
    // reaches an end.
    std::vector<Special> specials{
        {"a FIFO", fifo}, {"/dev/zero", QStringLiteral("/dev/zero")}, {"a folder", folder.path()}};
    // The same device under several photo extensions, so that a reader choosing its path by file
    // name meets it on each of them.
    for (const char* name : {"zero.jpg", "zero.dng", "zero.heic", "zero.tif"}) {
        const QString link = folder.file(QString::fromLatin1(name));
        ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(link).constData()), 0);
        specials.push_back({name, link});
    }
    const QString fifoLink = folder.file(QStringLiteral("pipe-link.heic"));
    ASSERT_EQ(::symlink(QFile::encodeName(fifo).constData(), QFile::encodeName(fifoLink).constData()), 0);
    specials.push_back({"a link to the FIFO", fifoLink});

    for (const Special& special : specials) {
        for (const Reader& reader : kReaders) {
            // The path is captured by value because the thread may outlive `specials`. Ten seconds
            // is only the limit for a hang; a refusal returns much sooner.
            const auto read = within(
                10, [&reader, path = special.path] { return reader.readsSomething(path); }, fifo);
            // No value means the reader was still running at the limit. The assertion ends the
            // test there, which also keeps the dereference below from touching an empty optional.
            ASSERT_TRUE(read.has_value()) << reader.name << " still reads " << special.name;
            EXPECT_FALSE(*read) << reader.name << " read " << special.name;
        }
    }
}

// A link to a regular photo is a regular photo.
TEST(SpecialFilesTest, ALinkToARegularPhotoIsRead)
{
    TempFolder folder;
    const QString photo = folder.file(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(borealith::testing::writePhotoFixture(photo, borealith::testing::FixtureFormat::jpeg));
    const QString link = folder.file(QStringLiteral("link.jpg"));
    ASSERT_EQ(::symlink(QFile::encodeName(photo).constData(), QFile::encodeName(link).constData()), 0);
    // Names must match kReaders exactly: an entry not listed here is passed over silently, so a
    // new reader that should follow links to a JPEG has to be added to both.
    const std::set<std::string_view> readers{"readFile", "RegularFile", "thumbnail", "metadata", "header"};
    for (const Reader& reader : kReaders) {
        if (readers.contains(reader.name)) {
            EXPECT_TRUE(reader.readsSomething(link)) << reader.name;
        }
    }
}

} // namespace
