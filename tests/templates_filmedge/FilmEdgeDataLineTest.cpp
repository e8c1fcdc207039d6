/*
 * Checks the line of shooting data printed on the film edge, first as a whole under its two
 * switches and then through the texts for aperture and shutter. A value that is absent or unusable
 * leaves its part out, and the line is empty when no part remains.
 */
#include "templates/filmedge/FilmEdgeDataLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace borealith::templates;
using borealith::framemodel::ResolvedFrameMetadata;

namespace {

// Used both to build the capture date and to format it; two different zones could move the printed
// day.
const QTimeZone kUtc = QTimeZone::utc();

// Sets only the fields under test. Noon keeps the capture time away from midnight.
ResolvedFrameMetadata shot(std::optional<QDate> date, std::optional<double> aperture, std::optional<QString> shutter,
                           std::optional<qint64> iso)
{
    ResolvedFrameMetadata m;
    if (date) m.captureDate = borealith::platform::Date::fromQDateTime(QDateTime(*date, QTime(12, 0), kUtc));
    m.aperture = aperture;
    m.shutter = shutter;
    m.iso = iso;
    return m;
}

} // namespace

TEST(FilmEdgeDataLine, LinesBySwitchesAndValues)
{
    struct Case {
        const char* name;
        ResolvedFrameMetadata metadata;
        bool exposure, date;
        const char* line;
    };
    const QDate march7(2024, 3, 7);
    // The date is a two-digit year with its leading zero, then month and day without padding. Two
    // spaces part it from the exposure data, while single spaces part the values within each. A
    // shutter of just "s" has no digits and counts as missing, and so does an aperture that is not
    // finite.
    const Case cases[] = {
        {"both", shot(march7, 2.8, QStringLiteral("1/125 s"), 400), true, true, "'24 3 7  F2.8 1/125 ISO400"},
        {"no date switch", shot(march7, 2.8, QStringLiteral("1/125"), 400), true, false, "F2.8 1/125 ISO400"},
        {"year 2005", shot(QDate(2005, 11, 30), {}, {}, {}), false, true, "'05 11 30"},
        {"no capture date", shot({}, 8, {}, {}), true, true, "F8"},
        {"nothing to expose", shot(march7, {}, QStringLiteral("s"), {}), true, true, "'24 3 7"},
        {"switches off", shot(march7, 2.8, QStringLiteral("1/125"), 400), false, false, ""},
        {"full ISO", shot({}, {}, {}, 25600), true, false, "ISO25600"},
        {"not finite aperture", shot({}, std::numeric_limits<double>::quiet_NaN(), {}, 100), true, false, "ISO100"},
        {"infinite aperture", shot({}, std::numeric_limits<double>::infinity(), {}, {}), true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filmEdgeDataLine(c.metadata, c.exposure, c.date, kUtc), QString::fromUtf8(c.line));
    }
}

TEST(FilmEdgeDataLine, ApertureAndShutterTexts)
{
    // Rounds to one decimal and drops a trailing zero: 3.96 becomes 4.0 and prints as "4". The
    // halfway values go up, 1.25 to "1.3" and 0.95 to "1".
    for (auto [value, text] : {std::pair{8.0, "8"}, std::pair{2.83, "2.8"}, std::pair{3.96, "4"}, std::pair{11.0, "11"},
                               std::pair{0.95, "1"}, std::pair{1.25, "1.3"}, std::pair{5.6, "5.6"}})
        EXPECT_EQ(filmEdgeApertureText(value), QString::fromLatin1(text)) << value;
    EXPECT_EQ(filmEdgeApertureText(std::numeric_limits<double>::infinity()), QString());
    // A fraction loses its unit, while a plain number ends in "S" whether or not the input named
    // one. The last pair shows that digits outside ASCII are kept.
    for (auto [value, text] :
         {std::pair{"1/125 s", "1/125"}, std::pair{"2", "2S"}, std::pair{"0.5s", "0.5S"}, std::pair{"30 sec", "30S"},
          std::pair{"abc", ""}, std::pair{"\u0661/\u0668", "\u0661/\u0668"}})
        EXPECT_EQ(filmEdgeShutterText(QString::fromUtf8(value)), QString::fromUtf8(text)) << value;
}
