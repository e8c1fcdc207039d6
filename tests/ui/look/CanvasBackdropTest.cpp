/*
 * Checks how the canvas backdrop is read from stored settings, falls back to the appearance, and
 * is stored and removed again. Each case works on a settings store of its own in memory, so no
 * case sees what another stored.
 */
#include "ui/look/CanvasBackdrop.h"
#include "ui/look/Colors.h"

#include "platform/defaults/UserDefaults.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::ui;

namespace {
std::unique_ptr<platform::UserDefaults> defaultsWith(std::optional<QString> stored)
{
    auto defaults = platform::UserDefaults::inMemory();
    // No value leaves the key absent, which is a different state from a key that holds an empty
    // string. The cases cover both.
    if (stored) defaults->setString(kCanvasBackdropKey, *stored);
    return defaults;
}
} // namespace

TEST(CanvasBackdrop, OnlyAnExactRawValueCountsAsAStoredChoice)
{
    struct Case {
        std::optional<QString> stored;
        std::optional<Backdrop> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {QStringLiteral("black"), Backdrop::black},
        {QStringLiteral("gray"), Backdrop::gray},
        {QStringLiteral("white"), Backdrop::white},
        {QStringLiteral("Gray"), std::nullopt},
        {QStringLiteral("grey"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral(" white"), std::nullopt},
    };
    // The temporary store lives until the end of the full expression, so the reference passed to
    // storedBackdrop stays valid throughout the call.
    for (const Case& c : cases)
        EXPECT_EQ(storedBackdrop(*defaultsWith(c.stored)), c.expected) << c.stored.value_or("-").toStdString();
}

TEST(CanvasBackdrop, WithoutAChoiceTheAppearanceDecidesAndTheStageIsNotPureWhite)
{
    struct Case {
        std::optional<QString> stored;
        Appearance appearance;
        Backdrop effective;
        QColor drawn;
    };
    // The backdrop alone does not settle the colour: white that comes from the light appearance is
    // drawn at 0.93, while a stored white under the dark appearance is drawn at 1.0. An unknown
    // name such as "sepia" acts like no choice.
    const Case cases[] = {
        {std::nullopt, Appearance::light, Backdrop::white, grey(0.93)},
        {std::nullopt, Appearance::dark, Backdrop::black, grey(0.06)},
        {QStringLiteral("sepia"), Appearance::light, Backdrop::white, grey(0.93)},
        {QStringLiteral("gray"), Appearance::light, Backdrop::gray, grey(0.466)},
        {QStringLiteral("white"), Appearance::dark, Backdrop::white, grey(1.0)},
        {QStringLiteral("black"), Appearance::light, Backdrop::black, grey(0.06)},
    };
    for (const Case& c : cases) {
        const auto defaults = defaultsWith(c.stored);
        EXPECT_EQ(effectiveBackdrop(c.appearance, *defaults), c.effective);
        EXPECT_EQ(canvasBackdropColor(c.appearance, *defaults), c.drawn) << c.stored.value_or("-").toStdString();
    }
}

TEST(CanvasBackdrop, StoringNoneRemovesTheKey)
{
    const auto defaults = defaultsWith(std::nullopt);
    storeBackdrop(Backdrop::gray, *defaults);
    EXPECT_EQ(defaults->stringValue(kCanvasBackdropKey), QStringLiteral("gray"));
    storeBackdrop(std::nullopt, *defaults);
    // Asks for the key itself, since reading the string back might not tell a removed key from an
    // empty value.
    EXPECT_FALSE(defaults->contains(kCanvasBackdropKey));
}
