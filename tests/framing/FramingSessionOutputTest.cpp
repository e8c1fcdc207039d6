// Picture width, background, sequence output, export destinations and output sizes.

#include "FramingFakes.h"

namespace borealith::framing::testing {
namespace {

using framemodel::AspectRatioOption;
using framemodel::EditorMode;
using framemodel::FramePreset;
using framemodel::FrameWidthControl;

// Each test starts with a new session on a single photo in its default state.
class OutputTest : public FramingTest {
protected:
    std::shared_ptr<FramingSession> session = makeSession();

    // Starts from the preset's current options, so only the four paddings change, and makes the
    // preset the active one, which paddings() reads.
    void setPaddings(FramePreset preset, double top, double bottom, double left, double right)
    {
        session->editConfiguration([=](framemodel::FrameConfiguration& c) {
            auto options = c.options(preset);
            options.paddingTop = top;
            options.paddingBottom = bottom;
            options.paddingLeft = left;
            options.paddingRight = right;
            c.optionsByPreset[preset] = options;
            c.preset = preset;
        });
    }
    // Same order as the arrays in the cases: top, bottom, left, right.
    std::array<double, 4> paddings() const
    {
        const auto o = session->configuration().currentOptions();
        return {o.paddingTop, o.paddingBottom, o.paddingLeft, o.paddingRight};
    }
};

// Percentages refer to a base of 4096: 18 % is 737.28 and 22 % is 901.12. A proportional template
// gives the full width to its largest padding and scales the others with it: at 10 %, 300 becomes
// 409.6 and 100 becomes 136.533. A bottom bar changes the bottom alone and is held to at least 2
// %, so 1 % gives 81.92.
TEST_F(OutputTest, WidthPercentagesSetThePaddingsTheTemplateOffers)
{
    struct Case {
        const char* what;
        FramePreset preset;
        std::array<double, 4> before; // top, bottom, left, right
        double percent;
        std::array<double, 4> after;
    };
    const Case cases[] = {
        {"uniform, held to 18 %", FramePreset::border, {10, 10, 10, 10}, 25, {737.28, 737.28, 737.28, 737.28}},
        {"uniform, none", FramePreset::border, {10, 10, 10, 10}, 0, {0, 0, 0, 0}},
        {"proportional", FramePreset::single, {100, 300, 100, 100}, 10, {136.533, 409.6, 136.533, 136.533}},
        {"bottom bar", FramePreset::filmBorder, {5, 50, 6, 7}, 1, {5, 81.92, 6, 7}},
        {"bottom bar, held to 22 %", FramePreset::filmBorder, {5, 50, 6, 7}, 30, {5, 901.12, 6, 7}},
        {"no control", FramePreset::film, {1, 2, 3, 4}, 10, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPaddings(c.preset, c.before[0], c.before[1], c.before[2], c.before[3]);
        session->setFrameWidthPercent(c.percent);
        // The tolerance allows for the expected values being rounded to three decimals.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(paddings()[i], c.after[i], 0.001);
    }
}

TEST_F(OutputTest, WidthControlsAndTheirReadings)
{
    setPaddings(FramePreset::filmBorder, 0, 0, 0, 0);
    EXPECT_EQ(session->frameWidthKind(), FrameWidthControl::bottomBar);
    EXPECT_EQ(session->frameWidthPercent(), 2); // a bottom bar reads at least 2 %
    // 409.6 of 4096 is the 10 % expected below; the largest padding is the one that is read.
    setPaddings(FramePreset::single, 0, 409.6, 0, 0);
    EXPECT_EQ(session->frameWidthKind(), FrameWidthControl::scaledBorder);
    EXPECT_NEAR(session->frameWidthPercent(), 10, 1e-9);
    // Padding that lies inside the picture adds no width around it, so the control goes away.
    session->editConfiguration([](auto& c) { c.optionsByPreset[FramePreset::single].paddingInside = true; });
    EXPECT_EQ(session->frameWidthKind(), FrameWidthControl::none);
    session->setMode(EditorMode::magazine);
    EXPECT_EQ(session->frameWidthKind(), FrameWidthControl::none);
}

// With all paddings at zero there are no proportions to keep, so the defaults supply them: 5 % of
// 4096 is 204.8 for the largest, and the others get a quarter of it, 51.2.
TEST_F(OutputTest, AProportionalTemplateWithoutPaddingsTakesItsDefaultProportions)
{
    // The gallery label's defaults are 100, 400, 100, 100.
    setPaddings(FramePreset::galleryLabel, 0, 0, 0, 0);
    session->setFrameWidthPercent(5);
    const std::array<double, 4> expected{51.2, 204.8, 51.2, 51.2};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(paddings()[i], expected[i], 1e-9);
}

TEST_F(OutputTest, BackgroundAndSequenceOutput)
{
    session->applyPreset(FramePreset::border);
    session->setBackgroundColorHex(QStringLiteral("#1A2B3C"));
    EXPECT_EQ(session->configuration().currentOptions().backgroundColor, QStringLiteral("#1A2B3C"));

    // Puts the session on the sequence preset, which must not remain once sequence output is
    // switched off: the session then returns to border.
    session->editConfiguration([](auto& c) { c.preset = FramePreset::sequence; });
    session->setOutputsSequence(true);
    EXPECT_TRUE(session->outputsSequence());
    // Three cards is the count when none has been chosen.
    EXPECT_EQ(session->cardsPerPhoto(), 3);
    session->setOutputsSequence(false);
    EXPECT_FALSE(session->outputsSequence());
    EXPECT_EQ(session->configuration().preset, FramePreset::border);
    EXPECT_EQ(session->cardsPerPhoto(), 1);
}

// In frame mode both long edge and ratio have to match, and a preset that doesn't take a ratio,
// such as cinema, finds no match for a square. In magazine mode the ratio is ignored: long edge 0
// matches the original destination even with 4:5 set, while 2048 matches none, as the destinations
// of that size ask for a ratio.
TEST_F(OutputTest, TheSelectedDestinationMatchesLongEdgeAndRatioWhereTheRatioApplies)
{
    struct Case {
        FramePreset preset;
        EditorMode mode;
        qint64 longEdge;
        AspectRatioOption ratio;
        const char* expected; // empty: none
    };
    const Case cases[] = {
        {FramePreset::single, EditorMode::frame, 2048, AspectRatioOption::square, "square"},
        {FramePreset::cinema, EditorMode::frame, 2048, AspectRatioOption::square, ""},
        {FramePreset::single, EditorMode::frame, 0, AspectRatioOption::portrait45, ""},
        {FramePreset::single, EditorMode::frame, 3840, AspectRatioOption::original, "screen4k"},
        {FramePreset::single, EditorMode::magazine, 0, AspectRatioOption::portrait45, "original"},
        {FramePreset::single, EditorMode::magazine, 2048, AspectRatioOption::square, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        session->setMode(c.mode);
        session->editConfiguration([&](auto& configuration) {
            configuration.preset = c.preset;
            configuration.ratio = c.ratio;
        });
        session->setExportSettings(framemodel::ExportConfiguration{framemodel::ExportFormat::jpeg, c.longEdge});
        const auto selected = session->selectedExportDestination();
        EXPECT_EQ(selected ? selected->id : QString(), QString::fromLatin1(c.expected));
    }
}

TEST_F(OutputTest, ADestinationSetsTheRatioOnlyWhereItApplies)
{
    // Taken by position, so the check of its id stops the test if the list is ever reordered.
    const ExportDestination social = ExportDestination::all()[2];
    ASSERT_EQ(social.id, QStringLiteral("social45"));
    // A magazine cover takes no ratio from the destination: the long edge changes and the frame's
    // ratio stays as it was.
    session->setMode(EditorMode::magazine);
    session->applyExportDestination(social);
    EXPECT_EQ(session->exportSettings().longEdge, 2048);
    EXPECT_EQ(session->configuration().ratio, AspectRatioOption::original);

    session->setMode(EditorMode::frame);
    session->applyExportDestination(social);
    EXPECT_EQ(session->configuration().ratio, AspectRatioOption::portrait45);
    // The destination is no preview change: it schedules the draft save itself.
    clock.advance(platform::seconds(FramingSession::kDraftSaveDelay));
    ASSERT_TRUE(recipes.studioDraft(photos[0].id).has_value());
    EXPECT_EQ(recipes.studioDraft(photos[0].id)->export_.longEdge, 2048);
}

// The size needs the shape of a loaded preview, but the preview's 600 pixels must not limit it: at
// the original size the photo's 6000 counts.
TEST_F(OutputTest, OutputPixelSizes)
{
    renderer.previews[photos[0].id] = QImage(600, 400, QImage::Format_RGB32);
    EXPECT_EQ(session->outputPixelSize(), std::nullopt); // no preview yet
    session->loadSourceImage();
    processEvents();
    ASSERT_TRUE(session->sourceImage().has_value());

    struct Case {
        framemodel::MagazineOutputRatio shape;
        qint64 longEdge;
        qint64 customLongEdge;
        QSize expected;
    };
    using R = framemodel::MagazineOutputRatio;
    // A long edge of -1 means the custom value, held between 512 and 15000, so 100 becomes 512 and
    // 20000 becomes 15000. The long edge is exact and the short one is rounded up: 2048 × 4 / 5 =
    // 1638.4 gives 1639. A long edge of 0 takes the photo's own, 6000.
    const Case covers[] = {
        {R::square, -1, 100, {512, 512}},       {R::square, -1, 20000, {15000, 15000}}, {R::a4, 3840, 0, {2716, 3840}},
        {R::portrait45, 2048, 0, {1639, 2048}}, {R::story916, 3840, 0, {2160, 3840}},   {R::square, 0, 0, {6000, 6000}},
    };
    session->setMode(EditorMode::magazine);
    for (const Case& c : covers) {
        SCOPED_TRACE(c.longEdge);
        session->editMagazine([&](auto& m) { m.outputRatio = c.shape; });
        session->setExportSettings({framemodel::ExportFormat::jpeg, c.longEdge, c.customLongEdge});
        EXPECT_EQ(session->outputPixelSize(), c.expected);
    }

    session->setMode(EditorMode::frame);
    // This preset adds no border, so the result keeps the 3:2 shape of the photo: 3000 gives 2000.
    session->applyPreset(FramePreset::original);
    session->setExportSettings({framemodel::ExportFormat::jpeg, 3000});
    EXPECT_EQ(session->outputPixelSize(), QSize(3000, 2000));
    session->setExportSettings({framemodel::ExportFormat::jpeg, 0});
    EXPECT_EQ(session->outputPixelSize(), QSize(6000, 4000));
    session->setOutputsSequence(true);
    // A sequence gives several cards per photo, and no single size is reported for it.
    EXPECT_EQ(session->outputPixelSize(), std::nullopt);
}

// The summary's size at the photo's own long edge is the file's own size, whatever the preview's
// rounding: a 6000 × 4440 photo read "6000 × 4441 px" from a preview a pixel taller.
TEST_F(OutputTest, ThePhotosOwnSizeComesOutExactlyWhateverThePreviewsRounding)
{
    struct Case {
        QSize recorded;
        QSize preview;
        QSize expected;
    };
    // From the preview alone the first case would come out too tall: 6000 × 1629 / 2200 is about
    // 4442.7 instead of 4440. The recorded size is used when it lies the same way as the image. In
    // the turned case its long edge still counts, with the image's shape: 6000 × 400 / 600 = 4000.
    const Case cases[] = {
        {{6000, 4440}, {2200, 1629}, {6000, 4440}},
        {{6000, 4003}, {2200, 1468}, {6000, 4003}},
        {{4440, 6000}, {1628, 2200}, {4440, 6000}}, // upright
        // A recorded size lying the other way than the image (a raw sensor's) is not taken.
        {{6000, 4000}, {400, 600}, {4000, 6000}},
        {{0, 0}, {600, 400}, {600, 400}}, // nothing recorded: the image's own shape and size
    };
    for (const Case& c : cases) {
        // Both sides in one number: 6000 × 4440 shows as 60004440.
        SCOPED_TRACE(c.recorded.width() * 10000 + c.recorded.height());
        // A new photo for each case, so no preview or size carries over from the one before.
        photo::PhotoAsset photo = makePhoto(QStringLiteral("sized.jpg"), c.recorded.width(), c.recorded.height());
        library.add(photo);
        renderer.previews[photo.id] = QImage(c.preview, QImage::Format_RGB32);
        auto sized = makeSession({}, photo.id);
        sized->loadSourceImage();
        processEvents();
        ASSERT_TRUE(sized->sourceImage().has_value());
        sized->applyPreset(FramePreset::original);
        sized->setExportSettings({framemodel::ExportFormat::jpeg, 0});
        EXPECT_EQ(sized->outputPixelSize(), c.expected);
    }
}

// Measuring the original size costs a render, so the session remembers the state it measured for
// and doesn't ask again until that state changes.
TEST_F(OutputTest, TheOriginalSizeEstimateRunsOncePerState)
{
    renderer.previews[photos[0].id] = QImage(600, 400, QImage::Format_RGB32);
    renderer.nativeLongEdge = 7200;
    session->loadSourceImage();
    processEvents();
    session->applyPreset(FramePreset::original);
    session->setExportSettings({framemodel::ExportFormat::jpeg, 0});

    // The second call finds the same state already requested. The measurement waits for the clock,
    // so none has run at this point.
    session->updateOriginalSizeEstimate();
    session->updateOriginalSizeEstimate();
    clock.advance(platform::seconds(1));
    EXPECT_EQ(renderer.nativeMeasurements, 1);
    EXPECT_EQ(session->originalSizeLongEdge(), 7200);
    // The measured 7200 replaces the photo's own 6000, and the short edge follows the 3:2 shape:
    // 7200 × 400 / 600 = 4800.
    EXPECT_EQ(session->outputPixelSize(), QSize(7200, 4800));

    // Another long edge skips it; coming back to the same state does not measure again.
    session->setExportSettings({framemodel::ExportFormat::jpeg, 2048});
    session->updateOriginalSizeEstimate();
    session->setExportSettings({framemodel::ExportFormat::jpeg, 0});
    session->updateOriginalSizeEstimate();
    clock.advance(platform::seconds(1));
    EXPECT_EQ(renderer.nativeMeasurements, 1);

    // A new state measures again, and a result for a state already left is dropped.
    session->applyPreset(FramePreset::border);
    // No time passes between this request and the next, so only one of the two reaches the
    // renderer: the count goes from 1 to 2, not to 3.
    session->updateOriginalSizeEstimate();
    session->applyPreset(FramePreset::film);
    session->updateOriginalSizeEstimate();
    clock.advance(platform::seconds(1));
    EXPECT_EQ(renderer.nativeMeasurements, 2);
}

} // namespace
} // namespace borealith::framing::testing
