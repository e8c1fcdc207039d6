// Scrolling the framing inspector with the mouse wheel moves its column and changes nothing,
// whichever controls pass under the pointer, in every template with its advanced editor open.

#include "../FramingFakes.h"

#include "framemodel/RawValue.h"
#include "framing/inspector/FramingInspector.h"
#include "support/ColumnWheel.h"
#include "ui/application/ColumnWheelPolicy.h"

#include <QComboBox>
#include <QScrollArea>
#include <QSlider>
#include <QTest>

namespace borealith::framing::testing {
namespace {

using framemodel::FramePreset;
using inspector::FramingInspector;
using borealith::testing::controlsThatTookTheWheel;
using borealith::testing::wheelScrollsColumn;

class InspectorWheelTest : public FramingTest {
protected:
    void SetUp() override { ui::ColumnWheelPolicy::install(); }

    std::shared_ptr<FramingSession> session = makeSession();
    std::unique_ptr<FramingInspector> inspector = std::make_unique<FramingInspector>(session);

    struct Stored {
        framemodel::FrameConfiguration configuration;
        framemodel::SequenceConfiguration sequence;
        framemodel::ExportConfiguration exportSettings;
        bool operator==(const Stored&) const = default;
    };
    Stored stored() const { return {session->configuration(), session->sequence(), session->exportSettings()}; }

    void show(FramePreset preset)
    {
        session->editConfiguration([preset](auto& c) { c.preset = preset; });
        processEvents();
        inspector->refresh();
        processEvents();
    }
};

TEST_F(InspectorWheelTest, TheWheelOverAnyControlScrollsTheColumnAndChangesNothing)
{
    inspector->resize(292, 420); // short enough for every template's column to scroll
    inspector->show();
    session->setShowsAdvanced(true);
    session->setOutputsSequence(true); // the sequence section too
    for (const FramePreset preset : framemodel::allCasesOf<FramePreset>()) {
        show(preset);
        Stored before = stored();
        const QStringList faults = controlsThatTookTheWheel(*inspector->scrollArea(), [&] {
            const bool changed = !(stored() == before);
            before = stored();
            return changed;
        });
        EXPECT_TRUE(faults.isEmpty()) << framemodel::rawValueOf(preset).toStdString() << ":\n"
                                      << faults.join('\n').toStdString();
    }
}

// Qt hands the focus on by itself (a row going away, a window activated): a focused control
// passes the wheel on too.
TEST_F(InspectorWheelTest, EvenAFocusedControlLeavesTheWheelToTheColumn)
{
    inspector->resize(292, 420);
    inspector->show();
    show(FramePreset::border);
    auto* width = inspector->findChild<QSlider*>("frame-width-slider");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->focusPolicy() & Qt::WheelFocus, Qt::StrongFocus) << "the wheel gives no focus";
    inspector->activateWindow();
    width->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([width] { return width->hasFocus(); }, 2000));
    const double before = session->frameWidthPercent();
    EXPECT_TRUE(wheelScrollsColumn(*inspector->scrollArea(), *width));
    EXPECT_EQ(session->frameWidthPercent(), before);
}

} // namespace
} // namespace borealith::framing::testing
