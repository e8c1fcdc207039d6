/*
 * Runs a whole shell view controller on the fixture's stores and checks it from outside: splitter
 * sizes, widget geometry, palette commands, key presses and the model's flags. Most tests change
 * the model, let events drain with settle, and read what the window did; with animations on they
 * also wait for the slide, drive its clock or walk it frame by frame. The animation setting is
 * shared by the process and starts each test switched off, so a test that needs a slide turns it
 * on. A shell has to go before the stores it was built on.
 */
#include "shell/ShellFixture.h"

#include "shell/palette/CommandPaletteController.h"
#include "shell/content/ContentViewController.h"
#include "shell/FakeFramingServices.h"
#include "shell/inspector/InspectorViewController.h"
#include "shell/sidebar/SidebarViewController.h"
#include "shell/ShellViewController.h"
#include "shell/SlidingPane.h"
#include "platform/defaults/UserDefaults.h"
#include "support/ManualAnimationDriver.h"
#include "ui/look/DesktopSettings.h"

#include <QLabel>
#include <QVariantAnimation>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>

using namespace borealith;
using namespace borealith::shell;

namespace {

class ShellControllerTest : public borealith::testing::ShellTest {
protected:
    std::unique_ptr<ShellViewController> shell;
    int imports = 0;

    void SetUp() override
    {
        ShellTest::SetUp();
        // With animations off a visibility change is complete after one settle, so tests can read
        // the sizes straight away.
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
    }
    void TearDown() override
    {
        // The shell works on the stores the base fixture owns, so it goes first; the animation
        // setting is then put back for whichever test runs next in the process.
        shell.reset();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        ShellTest::TearDown();
    }

    // Builds new stores and a visible 1400 by 800 shell on them. Calling it again replaces the
    // stores, so a test resets `shell` before it makes another.
    ShellViewController& makeShell()
    {
        makeModel();
        // A copy, because the model it comes from is dropped below; the stores it points to belong
        // to the fixture and stay.
        browser::AppStores stores = model->stores();
        ShellOptions options;
        options.defaults = harness.defaults.get();
        // Counts the request and answers as a cancelled chooser would, with no paths.
        options.chooseImportPaths = [this](QWidget*) {
            ++imports;
            return QStringList{};
        };
        model.reset(); // the shell makes the window's own model
        shell = std::make_unique<ShellViewController>(stores, options);
        shell->resize(1400, 800);
        shell->show();
        settle();
        return *shell;
    }

    // Widths in splitter order: sidebar, content, inspector. A shut pane has width 0.
    QList<int> sizes() const { return shell->splitter()->sizes(); }
    SlidingPane* pane(int index) const { return static_cast<SlidingPane*>(shell->splitter()->widget(index)); }
    static void setAnimations(bool on) { ui::DesktopSettings::shared().setForTesting(std::nullopt, on); }
    // Both flags change before events are drained, so with animations on the two panes move in one
    // slide.
    void showPanes(bool sidebar, bool inspector)
    {
        shell->model().setSidebarVisible(sidebar);
        shell->model().setInspectorVisible(inspector);
        settle();
    }
    // Walks the running slide through its frames one by one, calling `atFrame` at each, then lets
    // it end.
    void stepThroughSlide(const std::function<void()>& atFrame)
    {
        QVariantAnimation* slide = nullptr;
        // The slide is found as a running animation that is a direct child of the shell;
        // animations deeper in the views are passed over.
        for (auto* animation : shell->findChildren<QVariantAnimation*>(Qt::FindDirectChildrenOnly))
            if (animation->state() == QAbstractAnimation::Running) slide = animation;
        // A failed assertion here ends only this helper: the calling test is marked failed but
        // goes on.
        ASSERT_NE(slide, nullptr);
        // Paused, the animation moves only when its time is set, so the frames visited don't
        // depend on how fast the machine is.
        slide->pause();
        // The end itself is left out: a slide of 200 ms would be visited at 10, 20 and so on to
        // 190, and resuming it then plays the rest.
        for (int time = 10; time < slide->duration(); time += 10) {
            slide->setCurrentTime(time);
            atFrame();
        }
        slide->resume();
        waitForPanes();
        settle();
    }
    void waitForPanes()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shell->isAnimatingPanes(); }, 2000));
    }
};

// Where every pane, view and control of the window stands, and what is shown.
struct PaneLayout {
    QList<int> sizes;
    QList<QRect> geometries;
    QList<bool> shown;
    bool operator==(const PaneLayout&) const = default;
};

// Takes a picture of the layout that can be compared with ==. Geometries are relative to each
// widget's parent and are listed in traversal order, so two pictures match only if the widget tree
// is the same as well.
PaneLayout paneLayout(ShellViewController& shell)
{
    PaneLayout layout{shell.splitter()->sizes(), {}, {}};
    for (int i = 0; i < shell.splitter()->count(); ++i) {
        QWidget* pane = shell.splitter()->widget(i);
        QList<QWidget*> widgets{pane};
        widgets += pane->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            layout.geometries << widget->geometry();
            layout.shown << widget->isVisible();
        }
    }
    return layout;
}

// Lets a failed comparison print a short summary in place of raw bytes. It sits in the same
// namespace as PaneLayout so that the test library finds it.
std::ostream& operator<<(std::ostream& out, const PaneLayout& layout)
{
    out << "sizes";
    for (const int size : layout.sizes) out << " " << size;
    return out << ", " << layout.geometries.size() << " widgets";
}

// The widths a widget is laid out at, and how often it paints.
class LayoutLog : public QObject {
public:
    // Logging starts here, so a test creates the log once the window has settled and sees only
    // what the slide causes.
    explicit LayoutLog(QWidget* widget) { widget->installEventFilter(this); }
    QList<int> widths;
    int paints = 0;
    // Asked at each paint event; a test narrows it to the paints it cares about.
    std::function<bool()> countPaints = [] { return true; };

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) widths << static_cast<QResizeEvent*>(event)->size().width();
        if (event->type() == QEvent::Paint && countPaints()) ++paints;
        // False passes the event on, so watching a widget doesn't change how it behaves.
        return false;
    }
};

QStringList idsOf(const std::vector<PaletteCommand>& commands)
{
    QStringList ids;
    for (const auto& command : commands) ids << command.id;
    return ids;
}

} // namespace

TEST_F(ShellControllerTest, PanesFollowTheModelsVisibilityAndTheInspectorStartsCollapsed)
{
    auto& view = makeShell();
    EXPECT_GT(sizes()[0], 0);
    EXPECT_EQ(sizes()[2], 0);
    view.model().setSidebarVisible(false);
    settle();
    EXPECT_EQ(sizes()[0], 0);
    view.model().setInspectorVisible(true);
    settle();
    EXPECT_GE(sizes()[2], ShellViewController::inspectorMinimum);
    EXPECT_LE(sizes()[2], ShellViewController::inspectorMaximum);
    EXPECT_FALSE(view.isAnimatingPanes());
}

// Framing closes the sidebar as it opens the inspector: both slide in one animation, the content
// taking what they give up, and a pane called back while it closes ends open.
TEST_F(ShellControllerTest, PanesSlideTogetherAndAPaneCalledBackEndsOpen)
{
    ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ true);
    // Made before the shell so that the slides run on hand-driven time: nothing moves between the
    // calls to advanceBy.
    borealith::testing::ManualAnimationDriver animations;
    auto& view = makeShell();
    const int total = sizes()[0] + sizes()[1] + sizes()[2];
    view.model().setSidebarVisible(false);
    view.model().setInspectorVisible(true);
    settle();
    ASSERT_TRUE(view.isAnimatingPanes());
    animations.advanceBy(80); // a frame on the way: the sidebar closes as the inspector opens
    ASSERT_TRUE(view.isAnimatingPanes());
    const QList<int> midway = sizes();
    EXPECT_GT(midway[0], 0);
    EXPECT_GT(midway[2], 0);
    EXPECT_NEAR(midway[0] + midway[1] + midway[2], total, 2); // give or take a pane's handle
    // Together with the 80 above this makes 280 ms, past the end of the slide.
    animations.advanceBy(200);
    ASSERT_FALSE(view.isAnimatingPanes());
    EXPECT_EQ(sizes()[0], 0);
    EXPECT_GE(sizes()[2], ShellViewController::inspectorMinimum);

    view.model().setInspectorVisible(false);
    settle();
    animations.advanceBy(40);
    ASSERT_TRUE(view.isAnimatingPanes());
    // Reverses the closing after 40 ms; the pane has to end both visible and at an allowed width,
    // not hidden by the slide that was given up.
    view.model().setInspectorVisible(true);
    settle();
    animations.advanceBy(200);
    ASSERT_FALSE(view.isAnimatingPanes());
    EXPECT_TRUE(view.splitter()->widget(2)->isVisible());
    EXPECT_GE(sizes()[2], ShellViewController::inspectorMinimum);
}

// A slide ends with every pane, view and control where the same change puts them at once:
// also when it is called back half-way or the window is resized on the way.
TEST_F(ShellControllerTest, ASlideEndsWhereTheSameChangeWithoutAnimationEnds)
{
    struct Case {
        const char* name;
        bool sidebarFrom, inspectorFrom, sidebarTo, inspectorTo;
        // Empty for a change that runs undisturbed. A row that has one may end in a state other
        // than its `To` flags.
        std::function<void()> halfway; // once a pane has moved part of its way
    };
    const Case cases[] = {
        {"framing opens", true, false, false, true, {}},
        {"framing ends", false, true, true, false, {}},
        {"inspector opens", true, false, true, true, {}},
        {"inspector shuts", true, true, true, false, {}},
        {"sidebar shuts", true, false, false, false, {}},
        {"sidebar opens", false, true, true, true, {}},
        {"framing called back", true, false, false, true, [this] { showPanes(true, false); }},
        {"inspector called back", true, true, true, false, [this] { shell->model().setInspectorVisible(true); }},
        {"window resized", false, true, true, false, [this] { shell->resize(1500, 760); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        makeShell();
        showPanes(row.sidebarFrom, row.inspectorFrom);
        setAnimations(true);
        const QList<int> from = sizes();
        showPanes(row.sidebarTo, row.inspectorTo);
        if (row.halfway) {
            // Also stops waiting if the slide ends, so that the next line can tell a slide caught
            // on its way from one that was missed.
            ASSERT_TRUE(QTest::qWaitFor([&] { return sizes() != from || !shell->isAnimatingPanes(); }, 2000));
            ASSERT_TRUE(shell->isAnimatingPanes());
            row.halfway();
        }
        waitForPanes();
        settle();
        const PaneLayout slid = paneLayout(*shell);
        // Read from the model, not the row: "framing called back" asks for inspector only but ends
        // with sidebar only, and the replay has to aim at that.
        const bool sidebar = shell->model().isSidebarVisible(), inspector = shell->model().isInspectorVisible();

        setAnimations(false);
        // The same change is replayed in the same shell with animations off. A window resized on
        // the way keeps its new size, so both pictures are taken at 1500 by 760.
        showPanes(row.sidebarFrom, row.inspectorFrom);
        showPanes(sidebar, inspector);
        EXPECT_EQ(slid, paneLayout(*shell));
        // The next row replaces the stores, so the shell that uses the old ones goes now.
        shell.reset();
    }
}

// The side panes' views are laid out at their open width only, and the content, as it grows,
// at the width it ends at only; a side pane's view is not painted while it moves.
TEST_F(ShellControllerTest, SlidingViewsAreLaidOutOnlyAtTheWidthsTheyStandAt)
{
    auto& view = makeShell();
    showPanes(false, true);
    const int sidebarWidth = view.sidebarWidth();
    LayoutLog sidebar(view.sidebar()), content(view.content()), inspector(view.inspector());
    // Only paints made while the pane shows its picture count; painting the inspector where it
    // stands still is allowed.
    inspector.countPaints = [this] { return pane(2)->showsPicture(); };
    setAnimations(true);
    showPanes(true, false); // framing ends
    ASSERT_TRUE(view.isAnimatingPanes());
    waitForPanes();
    settle();
    // A list of one width means a single resize in the whole slide; any width on the way would add
    // an entry.
    EXPECT_EQ(sidebar.widths, QList<int>{sidebarWidth});
    EXPECT_EQ(content.widths, QList<int>{sizes()[1]});
    EXPECT_EQ(inspector.widths, QList<int>{0}); // shut at the end
    EXPECT_EQ(inspector.paints, 0);
}

// The slide that opens framing starts once the framing inspector is built, on a turn of its own:
// the inspector slides in as itself.
TEST_F(ShellControllerTest, TheSlideThatOpensFramingWaitsForTheFramingInspector)
{
    auto& view = makeShell();
    addFolder("Trip", 1);
    borealith::testing::FakeFramingServices services(*store, *preferences, *recipes);
    QLabel* framing = nullptr;
    // `framing` stays null until the shell calls the factory, which is how the test sees when the
    // inspector is built.
    view.inspector()->setFramingInspectorFactory([&](auto) { return framing = new QLabel(QStringLiteral("framing")); });
    setAnimations(true);
    const QUuid id = store->photos()[0].id;
    view.model().setFraming(services.session({id}, id));
    view.model().setSidebarVisible(false);
    view.model().setInspectorVisible(true);
    // Delivers what is already posted without running the event loop further, so the test can look
    // at the moment before the inspector exists: no slide yet, and the sidebar still open.
    QCoreApplication::sendPostedEvents(); // the turn framing opens on
    EXPECT_EQ(framing, nullptr);
    EXPECT_FALSE(view.isAnimatingPanes());
    EXPECT_GT(sizes()[0], 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return framing != nullptr; }, 2000));
    ASSERT_TRUE(view.isAnimatingPanes());
    bool firstFrame = true;
    stepThroughSlide([&] {
        // exchange gives true once and false from then on, so the checks run at the first frame
        // only.
        if (!std::exchange(firstFrame, false)) return;
        EXPECT_EQ(view.inspector()->currentContent(), framing);
        EXPECT_TRUE(pane(2)->showsPicture());
    });
    EXPECT_EQ(sizes()[0], 0);
    EXPECT_GE(sizes()[2], ShellViewController::inspectorMinimum);
    EXPECT_EQ(view.inspector()->currentContent(), framing);
}

// While one shutting pane widens the content, it stands where it ends, in the window, from the
// first frame: the pane uncovers it. (Held against the wrong edge it would jump aside.)
TEST_F(ShellControllerTest, ContentWidenedByAShuttingPaneStandsWhereItEnds)
{
    struct Case {
        const char* name;
        bool sidebarFrom, inspectorFrom, sidebarTo, inspectorTo;
    };
    const Case cases[] = {
        {"sidebar shuts", true, false, false, false},
        {"inspector shuts", true, true, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto& view = makeShell();
        showPanes(row.sidebarFrom, row.inspectorFrom);
        const auto frameInWindow = [&] {
            // Mapped to the shell because the view's own geometry is relative to its parent, which
            // may itself be moving.
            return QRect(view.content()->mapTo(&view, QPoint()), view.content()->size());
        };
        QList<QRect> frames;
        setAnimations(true);
        showPanes(row.sidebarTo, row.inspectorTo);
        stepThroughSlide([&] { frames << frameInWindow(); });
        // By now the slide is over, so frameInWindow gives the final place, and each recorded
        // frame is held against it.
        for (const QRect& frame : frames) EXPECT_EQ(frame, frameInWindow());
        setAnimations(false);
        shell.reset();
    }
}

// A shutting pane narrows all the way to nothing, and an opening one grows from nothing, rather
// than the split view holding it at its view's least width on the way.
TEST_F(ShellControllerTest, SlidingPanesPassUnderTheirViewsLeastWidths)
{
    auto& view = makeShell();
    showPanes(true, false);
    setAnimations(true);
    QList<int> sidebar, inspector;
    showPanes(false, true); // framing opens
    stepThroughSlide([&] {
        sidebar << sizes()[0];
        inspector << sizes()[2];
    });
    const auto passesUnder = [](const QList<int>& widths, const QWidget* paneView) {
        const int least = paneView->minimumSizeHint().width();
        // One frame strictly between nothing and the least width is enough: with a least width of
        // 200, 120 counts, while 0 and 200 do not.
        return std::any_of(widths.begin(), widths.end(), [least](int width) { return width > 0 && width < least; });
    };
    EXPECT_TRUE(passesUnder(sidebar, view.sidebar())) << view.sidebar()->minimumSizeHint().width();
    EXPECT_TRUE(passesUnder(inspector, view.inspector())) << view.inspector()->minimumSizeHint().width();
}

TEST_F(ShellControllerTest, ADraggedPaneTellsTheModelAndItsWidthIsRemembered)
{
    auto& view = makeShell();
    QList<int> dragged = sizes();
    // The content takes the difference so that the total stays the same: 240 and 1160 would become
    // 300 and 1100. It has to be computed before the sidebar's entry is overwritten.
    dragged[1] += dragged[0] - 300;
    dragged[0] = 300;
    view.splitter()->setSizes(dragged);
    // Setting sizes from code doesn't send this signal, so the test sends it as a drag of the
    // first handle would.
    Q_EMIT view.splitter()->splitterMoved(300, 1);
    EXPECT_EQ(view.sidebarWidth(), 300);
    shell.reset(); // flushes the pending write
    const auto stored = harness.defaults->object(ShellViewController::splitKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->value("sidebar", 0), 300);

    // Dragged shut: the model hears of it.
    auto& again = makeShell();
    // The new shell has new stores but the same defaults, and the width comes back from there.
    EXPECT_EQ(again.sidebarWidth(), 300);
    QList<int> shut = sizes();
    // The content gets the sidebar's width before that is set to zero; the other way round the
    // width would be lost.
    shut[1] += shut[0];
    shut[0] = 0;
    again.splitter()->setSizes(shut);
    Q_EMIT again.splitter()->splitterMoved(0, 1);
    EXPECT_FALSE(again.model().isSidebarVisible());
}

// The lists are compared whole, so order counts as well as content. No folder entry is expected
// until a folder is added.
TEST_F(ShellControllerTest, PaletteListsModesCollectionsFoldersFixedCommandsAndSorts)
{
    auto& view = makeShell();
    QStringList expected{"mode-grid",
                         "mode-canvas",
                         "mode-infinity",
                         "go-all",
                         "go-raw",
                         "go-favorites",
                         "go-framed",
                         "add-directory",
                         "import",
                         "shuffle",
                         "select",
                         "favorites-only",
                         "sidebar",
                         "inspector",
                         "settings",
                         "sort-captureDateDescending",
                         "sort-captureDateAscending",
                         "sort-filenameAscending",
                         "sort-filenameDescending"};
    EXPECT_EQ(idsOf(view.makePaletteCommands()), expected);

    addFolder("Trip", 2);
    const auto commands = view.makePaletteCommands();
    const auto folder =
        std::find_if(commands.begin(), commands.end(), [](const PaletteCommand& c) { return c.id.startsWith("dir-"); });
    // Ends the test before the iterator is dereferenced if no folder command was found.
    ASSERT_NE(folder, commands.end());
    // The prefix stays in lower case, and the folder's id follows in upper case without braces.
    EXPECT_EQ(folder->id, "dir-" + store->directories()[0].id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(folder->title, QStringLiteral("Trip"));
    EXPECT_EQ(folder->keywords, store->directories()[0].path);
}

// A command's title is fixed when the list is built, so titleOf builds a new list at each call.
// The titles are Chinese because the fixture's preferences start from zh-Hans.
TEST_F(ShellControllerTest, PaletteTitlesFollowTheStateWhenTheListIsBuilt)
{
    auto& view = makeShell();
    const auto titleOf = [&](const QString& id) {
        for (const auto& command : view.makePaletteCommands())
            if (command.id == id) return command.title;
        return QString();
    };
    EXPECT_EQ(titleOf("select"), QStringLiteral("选择照片"));
    EXPECT_EQ(titleOf("favorites-only"), QStringLiteral("仅收藏"));
    view.model().toggleSelectionMode();
    view.model().setFavoritesOnly(true);
    EXPECT_EQ(titleOf("select"), QStringLiteral("完成选择"));
    EXPECT_EQ(titleOf("favorites-only"), QStringLiteral("全部照片"));

    for (const auto& command : view.makePaletteCommands())
        if (command.id == "inspector") command.run();
    EXPECT_TRUE(view.model().isInspectorVisible());
    for (const auto& command : view.makePaletteCommands())
        if (command.id == "add-directory") command.run();
    // The chooser returned no paths, so only the count shows that it was asked.
    EXPECT_EQ(imports, 1); // the context's import action opens the chooser
}

TEST_F(ShellControllerTest, PaletteToggleOpensAFreshPaletteAndClosesAShownOne)
{
    auto& view = makeShell();
    view.togglePalette();
    EXPECT_TRUE(view.palette().isShown());
    EXPECT_TRUE(view.palette().view()->query().isEmpty());
    EXPECT_EQ(view.palette().view()->selection(), 0);
    view.togglePalette();
    EXPECT_FALSE(view.palette().isShown());
}

// Each Escape undoes one thing, the inspector before the selection although selecting began last.
// With neither left, the content reports the key as not handled.
TEST_F(ShellControllerTest, EscapeHidesTheInspectorFirstThenEndsSelecting)
{
    auto& view = makeShell();
    view.model().setInspectorVisible(true);
    view.model().toggleSelectionMode();
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.model().isInspectorVisible());
    EXPECT_TRUE(view.model().isSelecting());
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.model().isSelecting());
    EXPECT_FALSE(view.content()->handleEscape());
}

// The header counts as English does ("1 photo"), in the language the window shows.
TEST_F(ShellControllerTest, TheHeaderCountTakesTheSingularForOnePhoto)
{
    const auto key = QStringLiteral("language");
    // This key lives in the process's standard defaults, not the harness's, so its old value is
    // kept to be put back at the end.
    const auto previous = platform::UserDefaults::standard().stringValue(key);
    platform::UserDefaults::standard().setString(key, QStringLiteral("en"));
    // makeShell is not used because the language and the folder have to be in place before the
    // shell is built.
    makeModel();
    preferences->language.set(l10n::AppLanguage::english);
    addFolder("One", 1);
    browser::AppStores stores = model->stores();
    model.reset();
    ShellOptions options;
    options.defaults = harness.defaults.get();
    shell = std::make_unique<ShellViewController>(stores, options);
    shell->resize(1400, 800);
    shell->show();
    settle();
    auto* count = shell->findChild<QLabel*>(QStringLiteral("library-count"));
    ASSERT_NE(count, nullptr);
    // The count may arrive later than the first settle, hence the wait; a plain expectation lets
    // the restoring below run even when it fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QStringLiteral("1 photo"); }, 5000))
        << count->text().toStdString();
    if (previous)
        platform::UserDefaults::standard().setString(key, *previous);
    else
        platform::UserDefaults::standard().remove(key);
}

// The window never becomes smaller than its least size, whoever asks: a resize from outside
// (a window manager, or none honouring the size hints) is turned back.
TEST_F(ShellControllerTest, TheWindowKeepsItsLeastSize)
{
    makeModel();
    browser::AppStores stores = model->stores();
    model.reset();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ShellOptions options;
    options.defaults = harness.defaults.get();
    // Owned by the window, not by the `shell` member, so it is destroyed with the window at the
    // end of the test, while the stores still stand.
    auto* windowShell = new ShellViewController(stores, options, &window);
    layout->addWidget(windowShell);
    window.resize(1400, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_EQ(window.minimumSize(), QSize(1040, 660));
    // Too small both ways, then too narrow only, then too low only, so each limit is tested by
    // itself too.
    for (const QSize asked : {QSize(800, 500), QSize(1000, 700), QSize(1200, 600)}) {
        // Goes to the native window because QWidget's own resize would already hold the size to
        // the minimum, and the turning back would not be tested.
        window.windowHandle()->resize(asked);
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() >= 1040 && window.height() >= 660; }, 2000))
            << asked.width() << "x" << asked.height() << " left " << window.width() << "x" << window.height();
    }
}

// The current shell is cleared when that shell is destroyed, so no stale pointer is left behind.
TEST_F(ShellControllerTest, TheLastMadeShellIsCurrent)
{
    auto& view = makeShell();
    EXPECT_EQ(ShellViewController::current(), &view);
    shell.reset();
    EXPECT_EQ(ShellViewController::current(), nullptr);
}
