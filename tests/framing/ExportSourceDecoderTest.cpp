// Decoding an export's sources in a bounded number of slots: which decoder answers, and that a
// failed, declined or cancelled decode gives no source and leaves its slot free for the next.

#include "framing/ExportSourceDecoder.h"

#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <chrono>
#include <stdexcept>

namespace borealith::framing::testing {
namespace {

using borealith::testing::awaitTask;
using platform::ImageSource::DrawnImage;

// Passed to each await here, so that a decode still waiting for a slot cannot hold up the test run
// without end.
constexpr std::chrono::seconds kTimeout{5};

// A decoder's answer: an image of this width (0: none), or a throw.
enum class Answer { none, image, fails };

// The returned decoder keeps a reference to `calls`, so the counter has to outlive the
// ExportSourceDecoder it is given to. The answer and width are copied.
imaging::PhotoImageLoader::Decoder decoderAnswering(Answer answer, int width, int& calls)
{
    return [answer, width, &calls](const QString&, int, const platform::ImageSource::CancelCheck&) {
        // Counted before the throw, so a call that fails still shows in the count.
        ++calls;
        if (answer == Answer::fails) throw std::runtime_error("unreadable");
        // The width is how a test tells which decoder answered: below, the primary gives 1 and the
        // fallback 2.
        return answer == Answer::image ? std::optional(QImage(width, 1, QImage::Format_RGB32)) : std::nullopt;
    };
}

photo::PhotoAsset photoAt(const QString& path)
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.fileURL = QUrl::fromLocalFile(path);
    return photo;
}

// With one slot, a decode that follows finishes only if the one before gave its slot back.
void expectSlotFree(ExportSourceDecoder& decoder)
{
    // Only the arrival of an answer is checked, not the image: where the decoder under test
    // declines or throws, this second decode gives nothing too.
    auto next = decoder.decode(photoAt(QStringLiteral("/photos/next.jpg")), 100, {});
    EXPECT_NO_THROW(awaitTask(std::move(next), kTimeout));
}

// The fallback is asked only when the primary declines with nullopt. A throw from the primary ends
// the decode with no fallback call, and it reaches the caller as an empty result, not as an
// exception.
TEST(ExportSourceDecoderTest, PrimaryThenFallbackAndNothingOnFailure)
{
    struct Case {
        const char* name;
        Answer primary;
        Answer fallback;
        int width; // of the source decoded, 0 for none
        int fallbackCalls;
    };
    const Case cases[] = {
        {"primary answers", Answer::image, Answer::image, 1, 0},
        {"primary declines", Answer::none, Answer::image, 2, 1},
        {"both decline", Answer::none, Answer::none, 0, 1},
        {"primary throws", Answer::fails, Answer::image, 0, 0},
        {"fallback throws", Answer::none, Answer::fails, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the decoder, whose functions hold references to both counters.
        int primaryCalls = 0, fallbackCalls = 0;
        ExportSourceDecoder decoder(1,
                                    {decoderAnswering(c.primary, 1, primaryCalls),
                                     decoderAnswering(c.fallback, 2, fallbackCalls)});
        auto decode = decoder.decode(photoAt(QStringLiteral("/photos/a.jpg")), 100, {});
        const std::optional<QImage> image = awaitTask(std::move(decode), kTimeout);
        EXPECT_EQ(image ? image->width() : 0, c.width);
        EXPECT_EQ(primaryCalls, 1);
        EXPECT_EQ(fallbackCalls, c.fallbackCalls);
        // Comes after the counts are checked, because it runs the decoders once more and would
        // raise them.
        expectSlotFree(decoder);
    }
}

// A token cancelled beforehand, a photo with no file and a size of 0 each end in an empty result
// before a decoder is called.
TEST(ExportSourceDecoderTest, ACancelledOrImpossibleDecodeDecodesNothing)
{
    struct Case {
        const char* name;
        QString path;
        int size;
        bool cancelled;
    };
    const Case cases[] = {
        {"cancelled", QStringLiteral("/photos/a.jpg"), 100, true},
        {"no file", QString(), 100, false},
        {"no size", QStringLiteral("/photos/a.jpg"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // Both decoders share one counter, so 0 shows that neither the primary nor the fallback
        // ran.
        ExportSourceDecoder decoder(1, {decoderAnswering(Answer::image, 1, calls),
                                        decoderAnswering(Answer::image, 1, calls)});
        platform::CancellationToken token;
        // Cancelled before decode() is called, so the outcome does not depend on how far a decode
        // had got.
        if (c.cancelled) token.cancel();
        photo::PhotoAsset photo = c.path.isEmpty() ? photo::PhotoAsset{} : photoAt(c.path);
        auto decode = decoder.decode(std::move(photo), c.size, token);
        EXPECT_FALSE(awaitTask(std::move(decode), kTimeout));
        EXPECT_EQ(calls, 0);
        expectSlotFree(decoder);
    }
}

// A drawn decode is given a function from source size to drawn size in place of a number. Here a
// 6000 x 4000 source divided by 4 is drawn at 1500 x 1000. Without that function the drawn decoder
// is not called and the result is empty.
TEST(ExportSourceDecoderTest, ADrawnDecodeGetsTheSizeAndItsShareOfTheCores)
{
    struct Case {
        const char* name;
        bool fails;
        bool sized;
        bool decoded;
    };
    const Case cases[] = {
        {"decoded", false, true, true},
        {"decoder throws", true, true, false},
        {"declined without a size", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0, threadsSeen = 0;
        std::optional<QSize> sizeSeen;
        auto drawn = [&, fails = c.fails](const QString&, const platform::ImageSource::DrawnSizeFor& drawnSize,
                                          const platform::ImageSource::CancelCheck&,
                                          int threads) -> std::optional<DrawnImage> {
            ++calls;
            threadsSeen = threads;
            // Recorded before the possible throw, so the size can be checked for the throwing case
            // as well.
            sizeSeen = drawnSize(QSize(6000, 4000));
            if (fails) throw std::runtime_error("unreadable");
            return DrawnImage{QImage(*sizeSeen, QImage::Format_RGB32), QSize(6000, 4000)};
        };
        // The constructor takes the two plain decoders as well; their count is not looked at in
        // this test.
        int unused = 0;
        ExportSourceDecoder decoder(1,
                                    {decoderAnswering(Answer::image, 1, unused),
                                     decoderAnswering(Answer::image, 1, unused)},
                                    drawn);
        // Stays empty for the case without a size.
        platform::ImageSource::DrawnSizeFor size;
        if (c.sized) size = [](QSize source) { return std::optional(source / 4); };
        auto decode = decoder.decodeDrawn(photoAt(QStringLiteral("/photos/a.jpg")), size, {});
        const std::optional<DrawnImage> image = awaitTask(std::move(decode), kTimeout);
        EXPECT_EQ(image.has_value(), c.decoded);
        if (image) {
            EXPECT_EQ(image->image.size(), QSize(1500, 1000));
        }
        EXPECT_EQ(calls, c.sized ? 1 : 0);
        if (c.sized) {
            // The share depends on the machine's cores, so only the lower bound of one thread is
            // fixed.
            EXPECT_GE(threadsSeen, 1);
            EXPECT_EQ(sizeSeen, QSize(1500, 1000));
        }
        expectSlotFree(decoder);
    }
}

// A drawn decode that may come row-fed goes to the row-fed decoder, any other to the drawn one.
TEST(ExportSourceDecoderTest, ADrawnDecodeThatMayComeRowFedGoesToItsOwnDecoder)
{
    QStringList called;
    const auto answering = [&](QString name) {
        // The name is copied because the decoder is called after answering() has returned; the
        // list is shared by reference so that both decoders write to it.
        return [&called, name](const QString&, const platform::ImageSource::DrawnSizeFor& drawnSize,
                               const platform::ImageSource::CancelCheck&, int) -> std::optional<DrawnImage> {
            called.append(name);
            return DrawnImage{QImage(*drawnSize(QSize(600, 400)), QImage::Format_RGB32), QSize(600, 400)};
        };
    };
    int unused = 0;
    ExportSourceDecoder decoder(
        1, {decoderAnswering(Answer::image, 1, unused), decoderAnswering(Answer::image, 1, unused)},
        answering(QStringLiteral("drawn")), answering(QStringLiteral("row-fed")));
    const platform::ImageSource::DrawnSizeFor half = [](QSize source) { return std::optional(source / 2); };
    for (const bool rowFed : {false, true}) {
        auto decode = decoder.decodeDrawn(photoAt(QStringLiteral("/photos/a.jpg")), half, {}, rowFed);
        EXPECT_TRUE(awaitTask(std::move(decode), kTimeout));
    }
    // Each round adds one name, so the exact list shows that false went to the first decoder, true
    // to the second, and neither ran twice.
    EXPECT_EQ(called, QStringList({QStringLiteral("drawn"), QStringLiteral("row-fed")}));
    // Goes through decode(), which uses the plain decoders.
    expectSlotFree(decoder);
}

} // namespace
} // namespace borealith::framing::testing
