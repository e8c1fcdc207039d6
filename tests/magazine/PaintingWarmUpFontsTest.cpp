// The launch warm-up sets up, on every painting thread, the fonts the stage's sequences and
// covers use. Qt sets a thread's font up under a lock the window's thread takes for every text
// it measures or draws; a painting thread doing it for the first cover a user opens makes the
// window wait behind it.

#include "MagazineFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "framemodel/RawValue.h"
#include "framemodel/SequenceGeometry.h"
#include "platform/tasks/PaintingPool.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"
#include "render/PaintingWarmUp.h"
#include "render/SequenceCardContent.h"

#include "support/EveryPaintingThread.h"

#include <QLoggingCategory>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

using namespace borealith;

namespace {

// Qt's font database reports in this category each time a thread sets up a font it has not
// used yet.
constexpr char kFontMatchCategory[] = "qt.text.font.match";

std::mutex g_setUpsMutex;
std::map<Qt::HANDLE, int> g_setUps;
QtMessageHandler g_otherMessages = nullptr;

void countFontSetUps(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, kFontMatchCategory) == 0) {
        const std::lock_guard lock(g_setUpsMutex);
        ++g_setUps[QThread::currentThreadId()];
        return;
    }
    if (g_otherMessages) g_otherMessages(type, context, message);
}

int setUpsOn(Qt::HANDLE thread)
{
    const std::lock_guard lock(g_setUpsMutex);
    const auto found = g_setUps.find(thread);
    return found == g_setUps.end() ? 0 : found->second;
}

// What the stage paints in the studio: sequences of three and four cards and every cover, in two
// ratios, at the stage's size rather than the warm-up's.
void paintStudioPreviews()
{
    const QImage image = borealith::testing::flatMagazinePhoto(QColor(0x55, 0x66, 0x77), 900, 600);
    photo::PhotoAsset photo;
    photo.filename = QStringLiteral("IMG_0042.JPG");
    photo.metadata.camera = QStringLiteral("Camera Two");
    photo.metadata.lens = QStringLiteral("50mm F1.8");
    photo.metadata.iso = 400;
    for (const auto pieces : {framemodel::SequencePieceCount::three, framemodel::SequencePieceCount::four}) {
        framemodel::SequenceConfiguration sequence;
        sequence.outputMode = framemodel::SequenceOutputMode::sequence;
        sequence.pieceCount = pieces;
        const framemodel::SequenceGeometry geometry(QSizeF(image.size()), sequence, 700);
        const QSize canvas = geometry.masterSize.toSize();
        render::renderContent(
            render::sequenceStripContent(image, photo, framemodel::FrameConfiguration(), sequence, geometry)
                .frame(canvas.width(), canvas.height()),
            canvas);
    }
    for (const auto templ : framemodel::allCasesOf<framemodel::MagazineTemplate>()) {
        for (const QSize canvas : {QSize(1000, 1250), QSize(1100, 1100)}) {
            const auto cover = render::makeMagazineRenderView(image, photo, framemodel::MagazineConfiguration(templ));
            ASSERT_TRUE(cover);
            render::renderContent(render::framedCanvas(*cover, canvas), canvas);
        }
    }
}

class PaintingWarmUpFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        magazine::installMagazineCoverComposition();
        framemodel::waitForBundledFonts();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        g_otherMessages = qInstallMessageHandler(countFontSetUps);
    }
    void TearDown() override
    {
        qInstallMessageHandler(g_otherMessages);
        QLoggingCategory::setFilterRules(QString());
    }
};

} // namespace

TEST_F(PaintingWarmUpFontsTest, PaintingThreadsSetUpNoFontForTheStudiosPreviews)
{
    // A thread of its own sets the fonts up as it paints: what is counted is what happens.
    Qt::HANDLE fresh = nullptr;
    std::thread([&] {
        fresh = QThread::currentThreadId();
        paintStudioPreviews();
    }).join();
    ASSERT_GT(setUpsOn(fresh), 0);

    render::paintingWarmUp().waitForFinished();
    std::mutex mutex;
    std::map<Qt::HANDLE, int> setUpsWhilePainting;
    borealith::testing::runOnEveryPaintingThread([&] {
        const Qt::HANDLE thread = QThread::currentThreadId();
        const int before = setUpsOn(thread);
        paintStudioPreviews();
        const std::lock_guard lock(mutex);
        setUpsWhilePainting[thread] = setUpsOn(thread) - before;
    });
    EXPECT_EQ(int(setUpsWhilePainting.size()), platform::paintingPool().threadCount());
    for (const auto& [thread, setUps] : setUpsWhilePainting) EXPECT_EQ(setUps, 0) << "painting thread " << thread;
}
