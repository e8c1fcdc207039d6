// The window's small controls paint on the main thread only: an antialiased capsule or symbol of
// more than a few rows is a blend Qt would hand to its thread pool, which keeps the window
// waiting for pool threads on a busy machine.

#include "ui/controls/ActionButton.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/look/SymbolIcons.h"

#include "support/BusyGlobalPool.h"

#include <gtest/gtest.h>

#include <chrono>

namespace borealith::ui {
namespace {

using namespace std::chrono_literals;
using borealith::testing::BusyGlobalPool;

TEST(Controls, PaintWithoutWaitingForThePool)
{
    SegmentedPicker picker(32, nullptr);
    picker.setSegments({{0, QStringLiteral("3:2")}, {1, QStringLiteral("4:5")}, {2, QStringLiteral("1:1")}});
    picker.setSelection(1);
    picker.resize(240, 32);
    ActionButton button(QStringLiteral("Add Frame"), QStringLiteral("add-exif-frame"));
    button.setProminent(false);
    button.resize(button.sizeHint());
    for (QWidget* control : std::initializer_list<QWidget*>{&picker, &button})
        for (const double ratio : {1.0, 2.0})
            EXPECT_FALSE(borealith::testing::renderWaitsForThePool(*control, ratio))
                << control->metaObject()->className() << " at " << ratio;
}

TEST(SymbolIcons, DrawWithoutWaitingForThePool)
{
    for (const char* name : {"gearshape", "camera.aperture", "plus.circle.fill", "magnifyingglass"}) {
        SCOPED_TRACE(name);
        BusyGlobalPool pool(3s);
        // A size no other test draws, so that the drawing is not the one kept from before.
        const QPixmap drawn = SymbolIcons::pixmap(QString::fromLatin1(name), 27, QColor(10, 20, 30), 2.0);
        EXPECT_FALSE(pool.paintingWaited());
        EXPECT_FALSE(drawn.isNull());
    }
}

} // namespace
} // namespace borealith::ui
