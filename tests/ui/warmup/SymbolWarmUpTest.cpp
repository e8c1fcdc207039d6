// Drawing the symbols of a window ahead of its opening, in the look of the moment.

#include "ui/warmup/SymbolWarmUp.h"

#include "ui/look/Appearance.h"
#include "ui/look/Colors.h"
#include "ui/look/SymbolIcons.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace borealith::ui {
namespace {

using namespace std::chrono_literals;

void runIdleTurns()
{
    for (int turn = 0; turn < 40; ++turn) QApplication::processEvents();
}

// Sets the application's look for one test, as the main window's binding does.
class AppearanceScope {
public:
    explicit AppearanceScope(Appearance appearance) : m_kept(QApplication::palette())
    {
        QApplication::setPalette(paletteFor(appearance));
    }
    ~AppearanceScope() { QApplication::setPalette(m_kept); }

private:
    QPalette m_kept;
};

class SymbolWarmUpInAppearance : public ::testing::TestWithParam<Appearance> {};

TEST_P(SymbolWarmUpInAppearance, DrawsWhatAWidgetOfThatLookAsksFor)
{
    const AppearanceScope look(GetParam());
    const QString name = GetParam() == Appearance::dark ? QStringLiteral("eye.slash") : QStringLiteral("hand.draw");
    warmUpSymbolsWhenIdle(
        {{name, 11, Colors::secondaryLabel, SymbolUse::Form::pixmap}, {name, 13, Colors::label, SymbolUse::Form::icon}},
        0ms);
    QWidget widget;
    const QColor secondary = Colors::secondaryLabel.resolvedFor(&widget);
    EXPECT_FALSE(SymbolIcons::isDrawn(name, 11, secondary, widget.devicePixelRatioF())); // nothing at once
    runIdleTurns();

    EXPECT_TRUE(SymbolIcons::isDrawn(name, 11, secondary, widget.devicePixelRatioF()));
    for (double ratio : SymbolIcons::kIconRatios)
        EXPECT_TRUE(SymbolIcons::isDrawn(name, 13, Colors::label.resolvedFor(&widget), ratio)) << ratio;
    // The view is handed the warmed pixmap itself, not a new drawing.
    const QPixmap warmed = SymbolIcons::pixmap(name, 11, secondary, widget.devicePixelRatioF());
    EXPECT_EQ(SymbolIcons::pixmap(name, 11, secondary, widget.devicePixelRatioF()).cacheKey(), warmed.cacheKey());
    EXPECT_FALSE(SymbolIcons::isDrawn(name, 12, secondary, widget.devicePixelRatioF())); // only the sizes asked for
}

INSTANTIATE_TEST_SUITE_P(Looks, SymbolWarmUpInAppearance, ::testing::Values(Appearance::light, Appearance::dark));

TEST(SymbolWarmUp, TakesTheTintOfTheLookShownWhenEachSymbolIsDrawn)
{
    const AppearanceScope light(Appearance::light);
    warmUpSymbolsWhenIdle({{QStringLiteral("scope"), 12, Colors::accent, SymbolUse::Form::pixmap}}, 0ms);
    // The look changes before the idle turns come.
    const AppearanceScope dark(Appearance::dark);
    runIdleTurns();
    EXPECT_TRUE(SymbolIcons::isDrawn(QStringLiteral("scope"), 12, Colors::accent.dark));
    EXPECT_FALSE(SymbolIcons::isDrawn(QStringLiteral("scope"), 12, Colors::accent.light));
}

} // namespace
} // namespace borealith::ui
