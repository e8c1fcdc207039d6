/*
 * Pins the exact numbers behind the densities and the per-frame jitter, since both have to repeat
 * from one run to the next. A generator takes its state from an integer seed and moves it with
 * each draw, while jitter depends on the frame number and an index.
 */
#include "templates/filmedge/FilmEdgePrint.h"
#include "templates/filmedge/FilmEdgeRandom.h"

#include <gtest/gtest.h>

#include <limits>

using namespace borealith::templates;

TEST(FilmEdgeRandom, CheckValuesOfTheFirstDraws)
{
    struct Case {
        qint64 seed;
        quint32 state;
        quint32 first;
        double density;
    };
    for (const Case& c : {Case{0, 1u, 0x42021u, 0.8738}, Case{1, 0x9E3779B1u, 0x512D4711u, 0.9618}}) {
        SCOPED_TRACE(c.seed);
        FilmEdgeRandom random(c.seed);
        EXPECT_EQ(random.state(), c.state);
        // Uses a generator of its own, because next() moves the state and the density below has to
        // come from a first draw: 0x42021 is 270369, and 0.8 + 0.2 * 369 / 1000 = 0.8738.
        EXPECT_EQ(FilmEdgeRandom(c.seed).next(), c.first);
        EXPECT_DOUBLE_EQ(random.nextDensity(0.8, 0.2), c.density);
    }
}

TEST(FilmEdgeRandom, SeedsFromTheLow32BitsAndIsNeverZero)
{
    EXPECT_EQ(FilmEdgeRandom(qint64(1) << 32).state(), FilmEdgeRandom(0).state());
    for (qint64 seed :
         {qint64(-1), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), qint64(7)}) {
        FilmEdgeRandom random(seed);
        // An odd state cannot be zero, the value at which a shift-and-xor generator would stay
        // stuck.
        EXPECT_EQ(random.state() & 1u, 1u);
        for (int i = 0; i < 1000; ++i) {
            const double d = random.nextDensity(0.9, 0.08);
            ASSERT_GE(d, 0.9);
            ASSERT_LT(d, 0.98);
        }
    }
}

TEST(FilmEdgeJitter, CheckValuesAndSteps)
{
    struct Case {
        qint64 frame;
        double j1, j2, j3;
    };
    for (const Case& c : {Case{0, 0.3669, 0.0235, 0.5555}, Case{1, 0.6567, 0.7047, 0.1916}}) {
        SCOPED_TRACE(c.frame);
        FilmEdgePrint print;
        print.frameNumber = c.frame;
        EXPECT_DOUBLE_EQ(print.jitter(1), c.j1);
        EXPECT_DOUBLE_EQ(print.jitter(2), c.j2);
        EXPECT_DOUBLE_EQ(print.jitter(3), c.j3);
    }
    FilmEdgePrint huge;
    // The smallest qint64 has no positive counterpart, so negating it would overflow.
    huge.frameNumber = std::numeric_limits<qint64>::min();
    const double j = huge.jitter(1);
    EXPECT_GE(j, 0);
    EXPECT_LT(j, 1);
}
