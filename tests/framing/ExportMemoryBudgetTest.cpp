// How much a batch prepares at once: photos admitted one by one while what they are reckoned to
// hold fits the budget, each reckoned by its own size, at most one a core.

#include "FramingFakes.h"

#include "framing/ExportLookahead.h"
#include "framing/ExportMemoryBudget.h"
#include "render/FramedRenderContent.h"
#include "support/AwaitTask.h"

#include <algorithm>

namespace borealith::framing::testing {
namespace {

using framemodel::ExportConfiguration;
using framemodel::ExportFormat;

ExportConfiguration edge(qint64 longEdge, ExportFormat format = ExportFormat::jpeg)
{
    ExportConfiguration settings;
    settings.longEdge = longEdge;
    settings.format = format;
    return settings;
}

TEST(ExportMemoryBudget, APhotoIsReckonedByItsOwnSizeAndTheOutputs)
{
    const photo::PhotoAsset photo24 = makePhoto(QStringLiteral("a.jpg"), 6000, 4000);
    const photo::PhotoAsset photo6 = makePhoto(QStringLiteral("b.jpg"), 3000, 2000);
    photo::PhotoAsset heic24 = photo24;
    heic24.format = photo::PhotoFormat::heic;
    const qint64 at3840 = preparedPhotoBytes(edge(3840), photo24, false);
    const qint64 ownSize = preparedPhotoBytes(edge(ExportConfiguration::kPhotoSizeLongEdge), photo24, false);
    // The decoded photo is most of it: four bytes a pixel decoded smaller, three decoded whole.
    EXPECT_GT(at3840, 4 * 3840 * 2560);
    EXPECT_LT(at3840, 2 * 4 * 3840 * 2560);
    EXPECT_GT(ownSize, 3 * 6000 * 4000);
    EXPECT_LT(ownSize, 2 * 3 * 6000 * 4000);

    struct Row {
        const char* what;
        qint64 smaller, larger;
    };
    const Row rows[] = {
        {"a smaller output", preparedPhotoBytes(edge(2048), photo24, false), at3840},
        {"a smaller photo at its own size",
         preparedPhotoBytes(edge(ExportConfiguration::kPhotoSizeLongEdge), photo6, false), ownSize},
        {"a photo not enlarged past its size", preparedPhotoBytes(edge(3840), photo6, false),
         preparedPhotoBytes(edge(6000), photo24, false)},
        {"the whole canvas", at3840, preparedPhotoBytes(edge(3840), photo24, true)},
        {"offscreen layers", preparedPhotoBytes(edge(3840), photo24, true),
         preparedPhotoBytes(edge(3840), photo24, true, 0.5)},
        {"the HEIC encoder", at3840, preparedPhotoBytes(edge(3840, ExportFormat::heic), photo24, false)},
        {"a PNG file", at3840, preparedPhotoBytes(edge(3840, ExportFormat::png), photo24, false)},
        {"a TIFF file", at3840, preparedPhotoBytes(edge(3840, ExportFormat::tiff), photo24, false)},
        {"a photo other than a JPEG decoded whole", ownSize,
         preparedPhotoBytes(edge(ExportConfiguration::kPhotoSizeLongEdge), heic24, false)},
    };
    for (const Row& row : rows) EXPECT_LT(row.smaller, row.larger) << row.what;
    EXPECT_EQ(preparedPhotoBytes(edge(ExportConfiguration::kPhotoSizeLongEdge), std::nullopt, false), ownSize)
        << "a photo not known yet counts as a 24-megapixel JPEG";
    EXPECT_EQ(preparedPhotoBytes(edge(ExportConfiguration::kPhotoSizeLongEdge),
                                 makePhoto(QStringLiteral("c.jpg"), 0, 0), false),
              ownSize)
        << "a size not known yet counts as 24 megapixels";
}

TEST(ExportMemoryBudget, OneAtATimeOnEveryCore)
{
    EXPECT_EQ(photosInFlightFor(15), 15);
    EXPECT_EQ(photosInFlightFor(1), 1);
    EXPECT_GE(photosInFlightFor(0), 1);
}

class ExportAdmissionTest : public FramingTest {
protected:
    // Photos named by what they are reckoned to hold; each render takes 10 s of the test clock.
    std::shared_ptr<ExportPlan> planOf(const std::vector<qint64>& reckonings)
    {
        auto plan = std::make_shared<ExportPlan>();
        for (const qint64 bytes : reckonings) {
            photo::PhotoAsset photo = makePhoto(QStringLiteral("%1.jpg").arg(bytes));
            library.add(photo);
            reckoned[photo.id] = bytes;
            renderer.renderDelays[photo.id] = 10;
            plan->targetIDs.append(photo.id);
        }
        return plan;
    }
    ExportLookahead::PhotoBytes reckoning()
    {
        return [this](const std::optional<photo::PhotoAsset>& photo) { return photo ? reckoned.at(photo->id) : 0; };
    }
    std::map<QUuid, qint64> reckoned;
};

TEST_F(ExportAdmissionTest, PhotosStartWhileWhatTheyAreReckonedToHoldFitsTheBudget)
{
    struct Row {
        const char* what;
        std::vector<qint64> reckonings;
        int maxInFlight;
        std::size_t startedAtOnce;
    };
    const Row rows[] = {
        {"two of forty in a hundred", {40, 40, 40, 40}, 10, 2},
        {"small ones beside a large one", {60, 30, 10, 10}, 10, 3},
        {"the first however large", {150, 10, 10}, 10, 1},
        {"no more than the cores", {10, 10, 10, 10, 10}, 3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        renderer.calls.clear();
        const auto plan = planOf(row.reckonings);
        ExportLookahead lookahead(library, renderer, plan, row.maxInFlight, 100, reckoning(), {});
        auto first = lookahead.next();
        processEvents();
        EXPECT_EQ(renderer.calls.size(), row.startedAtOnce);

        // As photos are prepared, their memory goes to the next: every photo comes out, in order.
        QList<QUuid> out;
        for (qsizetype index = 0; index < plan->targetIDs.size(); ++index) {
            auto next = index == 0 ? std::move(first) : lookahead.next();
            while (!next.isReady()) {
                clock.advance(platform::seconds(10));
                processEvents();
            }
            PreparedPhoto prepared = borealith::testing::awaitTask(std::move(next));
            ASSERT_TRUE(prepared.photo);
            out.append(prepared.photo->id);
        }
        EXPECT_EQ(out, plan->targetIDs);
        auto finishing = lookahead.finish();
        borealith::testing::awaitTask(std::move(finishing));
    }
}

// A photo decoded as it is painted says so once loaded: what it was reckoned to hold for its
// decoded photo goes to the next photos.
TEST_F(ExportAdmissionTest, APhotoThatHoldsLessOfItsOwnOnceLoadedLetsMoreStart)
{
    const auto plan = planOf({40, 40, 40, 40});
    const auto decoded = [](const std::optional<photo::PhotoAsset>&) { return qint64(30); };
    for (const qint64 loaded : {30, 5}) {
        SCOPED_TRACE(::testing::Message() << "loaded " << loaded);
        renderer.calls.clear();
        for (const QUuid& id : plan->targetIDs) renderer.loadedSources[id] = loaded;
        ExportLookahead lookahead(library, renderer, plan, 10, 100, reckoning(), {}, decoded);
        auto first = lookahead.next();
        processEvents();
        // 40 + 40 fit a hundred; held as 15 each once loaded, all four do.
        EXPECT_EQ(renderer.calls.size(), loaded == 30 ? 2u : 4u);
        auto finishing = lookahead.finish();
        borealith::testing::awaitTask(std::move(finishing));
        try {
            borealith::testing::awaitTask(std::move(first));
        } catch (...) {}
    }
}

// A photo that has been prepared holds only its files until they are written: the next starts
// as soon as it is prepared, while an earlier photo is still being prepared. Its core goes to the
// next as well: one prepared ahead of its turn is not counted in flight.
TEST_F(ExportAdmissionTest, APreparedPhotoGivesItsMemoryToTheNext)
{
    struct Row {
        const char* what;
        int maxInFlight;
        qint64 budget;
    };
    for (const Row row : {Row{"memory", 10, 110}, Row{"a core", 2, 1000}}) {
        SCOPED_TRACE(row.what);
        renderer.calls.clear();
        const auto plan = planOf({50, 50, 50});
        renderer.renderDelays[plan->targetIDs[0]] = 30; // the first takes longest
        ExportLookahead lookahead(library, renderer, plan, row.maxInFlight, row.budget, reckoning(), {});
        auto first = lookahead.next();
        processEvents();
        ASSERT_EQ(renderer.calls.size(), 2u);
        clock.advance(platform::seconds(10)); // the second is prepared, the first is not
        processEvents();
        EXPECT_EQ(renderer.calls.size(), 3u);
        while (!first.isReady()) {
            clock.advance(platform::seconds(10));
            processEvents();
        }
        (void)borealith::testing::awaitTask(std::move(first));
        auto finishing = lookahead.finish();
        borealith::testing::awaitTask(std::move(finishing));
    }
}

// A batch through the session reckons each photo by its size: a large output prepares fewer
// photos at once, and the batch still writes every photo.
TEST_F(FramingTest, ABatchOfLargeOutputsPreparesFewerPhotosAtOnce)
{
    for (const qint64 customLongEdge : {2048, 15000}) {
        SCOPED_TRACE(customLongEdge);
        renderer.calls.clear();
        library.framed.clear();
        renderer.inFlight = 3;
        for (const photo::PhotoAsset& photo : photos) renderer.renderDelays[photo.id] = 5;
        const QString folder = scratch.file(QStringLiteral("Exports-%1").arg(customLongEdge));
        QDir().mkpath(folder);
        folderChooser.answer = folder;
        auto session = makeBatchSession();
        ExportConfiguration settings = session->exportSettings();
        settings.longEdge = ExportConfiguration::kCustomLongEdge;
        settings.customLongEdge = customLongEdge;
        session->setExportSettings(settings);
        const render::FramedCanvasReading reading = render::framedCanvasReading(photos[0], session->configuration());
        const qint64 fitting =
            kBatchMemoryBudget / preparedPhotoBytes(settings, photos[0], !reading.paintsInBands, reading.layerShare);
        const std::size_t expected = std::size_t(std::clamp<qint64>(fitting, 1, 3));
        session->startExport(false);
        ASSERT_TRUE(waitUntil([&] { return !renderer.calls.empty(); }));
        processEvents();
        EXPECT_EQ(renderer.calls.size(), expected);
        EXPECT_EQ(expected < 3u, customLongEdge == 15000);

        while (session->isExporting()) {
            clock.advance(platform::seconds(5));
            processEvents();
        }
        EXPECT_EQ(library.framed, ids());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    }
}

} // namespace
} // namespace borealith::framing::testing
