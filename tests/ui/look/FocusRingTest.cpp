// Every self-drawn control of the kit shows the keyboard focus with the one focus ring: a line of
// the accent colour along its edge while it has the focus, and none without.

#include "ui/controls/ActionButton.h"
#include "ui/controls/BarTextButton.h"
#include "ui/controls/ChromeButton.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/look/Colors.h"
#include "ui/controls/InkButton.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/controls/Switch.h"

#include "support/FocusRingProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace borealith::ui {
namespace {

// One row of the test: how to build a control and which widget in it to probe. The control is
// built by a function so that each widget comes to life only when its turn in the loop arrives.
struct Control {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // The widget that takes the focus (a segment of a picker), when not the control itself.
    std::function<QWidget*(QWidget&)> focused = [](QWidget& control) { return &control; };
};

TEST(FocusRing, EverySelfDrawnControlOfTheKitDrawsIt)
{
    const Control controls[] = {
        {"chrome button",
         [] {
             return std::make_unique<ChromeButton>(QStringLiteral("info.circle"), QStringLiteral("Info"),
                                                   QStringLiteral("info"), 32, 15);
         }},
        {"action button",
         [] { return std::make_unique<ActionButton>(QStringLiteral("Add Frame"), QStringLiteral("add-frame")); }},
        {"bar text button",
         [] {
             return std::make_unique<BarTextButton>(QStringLiteral("200%"), QStringLiteral("Z"),
                                                    QStringLiteral("zoom"));
         }},
        {"ink button", [] { return std::make_unique<InkButton>(QStringLiteral("Export"), false, 28); }},
        {"mini switch", [] { return std::make_unique<Switch>(Switch::Size::mini); }},
        {"switch", [] { return std::make_unique<Switch>(Switch::Size::regular); }},
        {"segmented picker",
         [] {
             auto picker = std::make_unique<SegmentedPicker>(28, nullptr);
             picker->setSegments({{0, QStringLiteral("3:2")}, {1, QStringLiteral("4:5")}});
             // The second segment is the selected one while the probe goes to the first, so the
             // ring is looked for on a segment without the selection.
             picker->setSelection(1);
             picker->setFixedWidth(160);
             // The unchecked cast holds because this row's own factory returns a SegmentedPicker.
             // The picker itself stays owned by the test loop.
             return picker;
         },
         [](QWidget& picker) { return static_cast<SegmentedPicker&>(picker).segment(0); }},
        {"large swatch",
         [] {
             auto swatch = std::make_unique<ColorSwatch>(SwatchGeometry{26, 4, 2, 0.35, 44});
             swatch->setColor(QColor(0xD9, 0x6B, 0x3B));
             swatch->setFixedSize(44, 44);
             return swatch;
         }},
        {"chosen small swatch",
         [] {
             auto swatch = std::make_unique<ColorSwatch>(SwatchGeometry{15, 2.25, 1.5, 0.22});
             swatch->setColor(QColor(0xF5, 0xF2, 0xEA));
             swatch->setChosen(true);
             swatch->setFixedSize(23, 23);
             return swatch;
         }},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> control = c.make();
        // No layout sizes these widgets, so it is done by hand. A fixed size wins over the hint:
        // the picker's fixed width of 160 raises a narrower hint through the minimum, and resize
        // cuts a wider one back to the maximum.
        control->resize(control->sizeHint().expandedTo(control->minimumSize()));
        QWidget* focused = c.focused(*control);
        // This must stop the test at once, as the pointer is dereferenced just below.
        ASSERT_NE(focused, nullptr);
        // The accent is resolved for the very widget that is probed, so the colour counted is the
        // one that applies to that widget.
        const int ring = testing::focusRingPixels(*focused, Colors::accent.resolvedFor(focused));
        // Half the minimum is enough, which leaves room for ring pixels that do not match the
        // accent exactly, such as blended ones. With a minimum of 200, 100 matching pixels pass.
        EXPECT_GE(ring, testing::minimumRingPixels(*focused) / 2);
    }
}

} // namespace
} // namespace borealith::ui
