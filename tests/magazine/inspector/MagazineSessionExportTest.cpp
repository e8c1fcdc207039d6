// A magazine cover exported the way the Export button exports it: a framing session in magazine
// mode, the app's renderer and encoder, the save panel, each format opened again.
#include "magazine/MagazineCompositionView.h"

#include "appcore/AppPreferences.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/FramingSession.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/imageio/ImageSource.h"
#include "render/ExportFileWriter.h"
#include "render/MagazineRenderContent.h"
#include "render/ShareFileWriter.h"
#include "support/ExportFixtures.h"
#include "support/TempFolder.h"
#include "support/TemplateFixtures.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::ExportFormat;

// One photo on disk; metadata and framed marks answered in place.
class OnePhotoLibrary final : public framing::FramingLibrary {
public:
    explicit OnePhotoLibrary(photo::PhotoAsset photo) : m_photo(std::move(photo)) {}
    // Knows the one photo by its id and answers any other id with nothing.
    std::optional<photo::PhotoAsset> photo(const QUuid& id) const override
    {
        return id == m_photo.id ? std::optional(m_photo) : std::nullopt;
    }
    // Neither task waits for anything, so a session is never held up by its library here.
    QCoro::Task<void> loadMetadata(QUuid) override { co_return; }
    QCoro::Task<void> markFramed(photo::PhotoAsset) override { co_return; }

private:
    photo::PhotoAsset m_photo;
};

// Saves into one folder under the proposed name; nothing is shared or revealed.
class FolderPanels final : public render::BatchExportDirectoryChooser,
                           public framing::ExportSavePanel,
                           public render::SharePicker,
                           public framing::FileRevealer {
public:
    explicit FolderPanels(QString folder) : m_folder(std::move(folder)) {}
    std::optional<QString> chooseDirectory(const QString&, const QString&) override { return m_folder; }
    // The folder is fixed but the name is the one proposed to the panel, so the names the test
    // looks for on disk also check the naming. An answer is always given: no export ends here as
    // cancelled.
    std::optional<QString> chooseSaveFile(const QString& filename, const QString&,
                                          const render::ExportTargetRules&) override
    {
        return m_folder + u'/' + filename;
    }
    bool show(std::shared_ptr<render::ShareSession>) override { return false; }
    QString reveal(const QString&) override { return {}; }

private:
    QString m_folder;
};

// The cover builder is installed through free functions and not held by the test. TearDown
// therefore puts an empty one in its place, so that this one does not stay for tests that run
// later.
class MagazineSessionExportTest : public ::testing::Test {
protected:
    void SetUp() override { installMagazineCoverComposition(); }
    void TearDown() override { render::installMagazineCoverBuilder({}); }
    testing::TempFolder folder;
};

TEST_F(MagazineSessionExportTest, EachFormatIsWrittenAndOpensAsTheCover)
{
    // The source and the exports share one folder. The exports add "_magazine" to the name, so
    // none of them overwrites the photo that the next format reads.
    const QString source = folder.file(QStringLiteral("IMG_0042.jpg"));
    ASSERT_TRUE(testing::writeExportFixturePhoto(source, {1200, 800, 1, false}));
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = QStringLiteral("IMG_0042.jpg");
    photo.fileURL = QUrl::fromLocalFile(source);
    photo.format = photo::PhotoFormat::jpeg;

    // Settings live in memory, so the run neither reads nor changes those of the user. The objects
    // from here to the renderer are declared before the sessions that use them and so are
    // destroyed after them.
    const auto defaults = platform::UserDefaults::inMemory();
    appcore::AppPreferences preferences(*defaults);
    framemodel::FrameRecipeStore recipes(*defaults);
    OnePhotoLibrary library(photo);
    FolderPanels panels(folder.path());
    framing::StandardFramingRenderer renderer;

    struct Row {
        ExportFormat format;
        const char* filename;
    };
    const Row rows[] = {{ExportFormat::jpeg, "IMG_0042_magazine.jpeg"},
                        {ExportFormat::png, "IMG_0042_magazine.png"},
                        {ExportFormat::heic, "IMG_0042_magazine.heic"},
                        {ExportFormat::tiff, "IMG_0042_magazine.tiff"}};
    for (const Row& row : rows) {
        // Each format gets a session of its own, so mode, cover and settings are set anew and no
        // notice or state of one export reaches the next. The one panels object fills all four
        // panel places.
        auto session = framing::FramingSession::create(
            {library, preferences, recipes},
            {renderer, {panels, panels, panels, panels}, render::ShareFileWriter::shared(), platform::Clock::system(),
             render::ExportFileWriter::standard()},
            {photo.id}, photo.id);
        session->setMode(framemodel::EditorMode::magazine);
        session->setMagazine(framemodel::MagazineConfiguration(framemodel::MagazineTemplate::fieldStudy,
                                                               framemodel::MagazineOutputRatio::a4));
        framemodel::ExportConfiguration settings;
        settings.format = row.format;
        // The long edge is the height of an A4 cover; the width follows from 210:297, as 990 × 210
        // / 297 = 700.
        settings.longEdge = 990;
        settings.metadataPolicy = framemodel::MetadataExportPolicy::preserve;
        session->setExportSettings(settings);

        session->startExport(false);
        // The export goes on after startExport returns. qWaitFor keeps the event loop running
        // until the session says it is done, for 60 seconds at most.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !session->isExporting(); }, 60'000)) << row.filename;
        const QString written = folder.file(QString::fromLatin1(row.filename));
        // The session's notice is put into the message, since a missing file alone would not tell
        // why the export failed.
        ASSERT_TRUE(QFile::exists(written)) << row.filename << " " << session->notice().value_or("").toStdString();

        // A4 at a 990-pixel long edge: 700 × 990, the paper of the template around the photo.
        const QImage image = platform::ImageSource::thumbnail(written, 4096).value_or(QImage());
        ASSERT_EQ(image.size(), QSize(700, 990)) << row.filename;
        // The point lies 4 pixels in from the left edge at half the height (990 / 2 = 495), on the
        // paper beside the photo. The tolerance of 8 leaves room for the lossy formats.
        EXPECT_TRUE(testing::sameColour(image.pixelColor(4, 495), QColor(0xF2, 0xEF, 0xE6), 8)) << row.filename;
        // The source's camera stays in the file under the "preserve" policy.
        const QJsonObject tags = testing::readTagsWithExiftool(written);
        EXPECT_FALSE(tags.isEmpty()) << row.filename;
        bool hasMake = false;
        // Keys carry a group before the colon, and the group may differ between formats, so only
        // the ending is compared. The colon keeps out longer tag names that merely end in "Make".
        for (auto it = tags.begin(); it != tags.end(); ++it) hasMake = hasMake || it.key().endsWith(u":Make");
        EXPECT_TRUE(hasMake) << row.filename;
    }
}

} // namespace
} // namespace borealith::magazine
