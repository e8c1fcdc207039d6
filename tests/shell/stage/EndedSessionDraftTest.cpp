#include "shell/FakeFramingServices.h"
#include "shell/ShellFixture.h"

#include "framing/FramingSession.h"
#include "shell/stage/EndedSessionDraft.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace borealith;
using namespace borealith::shell;

namespace {

// Sessions over one photo whose drafts go to files of their own folder, as in the app.
class EndedSessionDraftTest : public borealith::testing::ShellTest {
protected:
    QList<QUuid> photos;

    void SetUp() override
    {
        ShellTest::SetUp();
        makeModel();
        addFolder("Trip", 2);
        for (const photo::PhotoAsset& photo : model->visiblePhotos()) photos.append(photo.id);
        ASSERT_EQ(photos.size(), 2);
    }

    struct DiskDrafts {
        DiskDrafts(platform::UserDefaults& defaults, const QString& folder, library::PhotoLibraryStore& store,
                   appcore::AppPreferences& preferences)
            : folder(folder),
              recipes(defaults, &platform::Date::now, folder),
              services(store, preferences, recipes)
        {}
        QString folder;
        framemodel::FrameRecipeStore recipes;
        borealith::testing::FakeFramingServices services;
    };

    std::unique_ptr<DiskDrafts> drafts(const QString& name)
    {
        const QString folder = temp.path() + "/" + name;
        QDir().mkpath(folder);
        return std::make_unique<DiskDrafts>(*harness.defaults, folder, *store, *preferences);
    }

    // A session framing photos[0] with an edit whose delayed save is still to come.
    std::shared_ptr<framing::FramingSession> editedSession(DiskDrafts& drafts)
    {
        auto session = drafts.services.session({photos[0]}, photos[0]);
        session->editConfiguration([](framemodel::FrameConfiguration& frame) {
            frame.ratio = framemodel::AspectRatioOption::square;
        });
        return session;
    }

    QString draftPath(const DiskDrafts& drafts) const
    {
        return QDir(drafts.folder).filePath(platform::json::uuidString(photos[0]) + ".json");
    }
    // The draft file once the writes queued so far have run.
    QByteArray draftFile(DiskDrafts& drafts) const
    {
        drafts.recipes.draftStore().waitForWrites();
        QFile file(draftPath(drafts));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

// While the window moves nothing is written, not even the save the last edit asked for; once it
// is still the draft is written once, byte for byte what saving at once writes.
TEST_F(EndedSessionDraftTest, TheDraftWaitsForTheWindowToBeStillAndEqualsASaveMadeAtOnce)
{
    auto atOnce = drafts("at-once");
    auto edited = editedSession(*atOnce);
    atOnce->services.clock.advance(platform::seconds(1)); // the saves below are dated alike
    edited->saveDraft();
    const QByteArray expected = draftFile(*atOnce);
    ASSERT_FALSE(expected.isEmpty());

    auto held = drafts("held");
    bool busy = true;
    int looks = 0;
    EndedSessionDraft ended([&] { return ++looks, busy; }, held->services.clock);
    std::weak_ptr<framing::FramingSession> session;
    {
        auto ending = editedSession(*held);
        session = ending;
        ended.hold(std::move(ending));
    }
    // A second passes while the window moves: the edit's own delayed save (0.3 s) is long due.
    // The window stops as it ends, so the draft is dated as the one saved at once.
    held->services.clock.advance(platform::seconds(1) - EndedSessionDraft::kPollInterval);
    EXPECT_GE(looks, 5);
    EXPECT_TRUE(ended.isHolding());
    EXPECT_TRUE(draftFile(*held).isEmpty());
    EXPECT_FALSE(session.expired()); // kept for its save

    busy = false;
    held->services.clock.advance(EndedSessionDraft::kPollInterval);
    EXPECT_FALSE(ended.isHolding());
    EXPECT_EQ(draftFile(*held), expected);
    EXPECT_TRUE(session.expired());
}

// A draft still held is written when another session is about to open it, when its holder goes
// and when the application quits (then on disk before it goes on), however long the window
// keeps moving.
TEST_F(EndedSessionDraftTest, AHeldDraftIsWrittenAtOnceWhenFlushedDestroyedOrQuitting)
{
    auto atOnce = drafts("at-once");
    editedSession(*atOnce)->saveDraft();
    const QByteArray expected = draftFile(*atOnce);

    const struct {
        const char* name;
        std::function<void(std::unique_ptr<EndedSessionDraft>&)> end;
        bool waitsForItsWrites; // the file is there as soon as it returns
    } cases[] = {
        {"flushed", [](auto& ended) { ended->flush(); }, false},
        {"destroyed", [](auto& ended) { ended.reset(); }, false},
        {"quitting", [](auto& ended) { ended->flushAndWait(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto held = drafts(c.name);
        auto ended = std::make_unique<EndedSessionDraft>([] { return true; });
        ended->hold(editedSession(*held));
        c.end(ended);
        if (ended) {
            EXPECT_FALSE(ended->isHolding());
        }
        if (c.waitsForItsWrites) {
            EXPECT_TRUE(QFile::exists(draftPath(*held)));
        }
        EXPECT_EQ(draftFile(*held), expected);
    }
}
