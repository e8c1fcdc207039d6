// How many photos a batch prepares at once: as many as its memory holds at its largest output,
// within what the cores keep busy.

#include "FramingFakes.h"

#include "framing/ExportMemoryBudget.h"

namespace borealith::framing::testing {
namespace {

using framemodel::ExportConfiguration;

TEST(ExportMemoryBudget, PhotosInFlightFollowTheLargestOutput)
{
    struct Case {
        const char* what;
        qint64 longEdge;
        qint64 customLongEdge;
        QSize photoSize; // of every photo; empty: not known yet
        int cap;
        int expected;
    };
    const Case cases[] = {
        {"3840 px", 3840, 5000, {}, 9, 5},
        {"2048 px: the cores decide", 2048, 5000, {}, 8, 8},
        {"custom 15000 px: one at a time", ExportConfiguration::kCustomLongEdge, 15000, {}, 9, 1},
        {"own size of 24 MP photos", ExportConfiguration::kPhotoSizeLongEdge, 5000, {6000, 4000}, 9, 3},
        {"own size not known yet counts as 24 MP", ExportConfiguration::kPhotoSizeLongEdge, 5000, {}, 9, 3},
        {"own size of 6 MP photos", ExportConfiguration::kPhotoSizeLongEdge, 5000, {2000, 3000}, 9, 6},
        {"a cap of 1 stays 1", 2048, 5000, {}, 1, 1},
        {"no cap still prepares one", 3840, 5000, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLibrary library;
        QList<QUuid> targets;
        for (const char* name : {"a.jpg", "b.jpg"}) {
            photo::PhotoAsset photo = makePhoto(QString::fromLatin1(name));
            photo.metadata.pixelWidth = c.photoSize.width() > 0 ? c.photoSize.width() : 0;
            photo.metadata.pixelHeight = c.photoSize.height() > 0 ? c.photoSize.height() : 0;
            library.add(photo);
            targets.append(photo.id);
        }
        ExportConfiguration settings;
        settings.longEdge = c.longEdge;
        settings.customLongEdge = c.customLongEdge;
        EXPECT_EQ(photosWithinBudget(settings, targets, library, c.cap), c.expected);
    }
}

TEST(ExportMemoryBudget, ThePhotosInFlightFitTheBudget)
{
    for (const qint64 edge : {512, 2048, 3840, 6000, 15000}) {
        SCOPED_TRACE(edge);
        ExportConfiguration settings;
        settings.longEdge = edge;
        const int photos = photosWithinBudget(settings, {}, FakeLibrary(), 100);
        EXPECT_LE(photos * preparedPhotoBytes(edge), std::max(kBatchMemoryBudget, preparedPhotoBytes(edge)));
        EXPECT_GT((photos + 1) * preparedPhotoBytes(edge), kBatchMemoryBudget);
    }
}

class BudgetedExportTest : public FramingTest {};

TEST_F(BudgetedExportTest, ABatchOfLargeOutputsPreparesFewerPhotosAtOnce)
{
    struct Case {
        qint64 customLongEdge;
        std::size_t preparedAtOnce;
    };
    for (const Case c : {Case{3840, 3}, Case{15000, 1}}) {
        SCOPED_TRACE(c.customLongEdge);
        renderer.calls.clear();
        library.framed.clear();
        renderer.inFlight = 3;
        for (const photo::PhotoAsset& photo : photos) renderer.renderDelays[photo.id] = 5;
        const QString folder = scratch.file(QStringLiteral("Exports-%1").arg(c.customLongEdge));
        QDir().mkpath(folder);
        folderChooser.answer = folder;
        auto session = makeBatchSession();
        ExportConfiguration settings = session->exportSettings();
        settings.longEdge = ExportConfiguration::kCustomLongEdge;
        settings.customLongEdge = c.customLongEdge;
        session->setExportSettings(settings);
        session->startExport(false);
        ASSERT_TRUE(waitUntil([&] { return !renderer.calls.empty(); }));
        processEvents();
        EXPECT_EQ(renderer.calls.size(), c.preparedAtOnce);

        // The rest follow as the first are written: the batch still writes every photo.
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
