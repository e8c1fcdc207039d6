// Loading fonts on the main thread ahead of the window that uses them.

#include "ui/warmup/FontWarmUp.h"

#include "ui/look/Fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace borealith::ui {
namespace {

using namespace std::chrono_literals;

TEST(FontWarmUp, WarmsEveryFontOnLaterTurnsAsAWidgetWouldResolveIt)
{
    const QList<QFont> fonts{Fonts::system(17, QFont::Light), Fonts::monospaced(9.5)};
    warmUpFontsWhenIdle(fonts, QStringLiteral("Ab1"), 0ms);
    for (const QFont& font : fonts) EXPECT_FALSE(isFontWarmedUp(font)); // nothing at once
    for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
    for (const QFont& font : fonts) {
        EXPECT_TRUE(isFontWarmedUp(font));
        // A widget's font is the same font resolved against the application font.
        EXPECT_TRUE(isFontWarmedUp(font.resolve(QGuiApplication::font())));
    }
    EXPECT_FALSE(isFontWarmedUp(Fonts::system(17, QFont::Bold)));
}

} // namespace
} // namespace borealith::ui
