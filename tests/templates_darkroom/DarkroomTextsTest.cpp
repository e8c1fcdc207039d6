/*
 * Checks the strings printed on a darkroom photo: the timestamp, the twelve-hour time, the
 * aperture number and the exposure line. Tables pair an input with the exact text it must give.
 * Moments are built in the system time zone and read back without naming one, except where a test
 * passes a zone itself. The exposure line rests on the two steps tested before it: the shutter
 * loses its unit and the aperture is rounded before the parts are joined.
 */
#include "templates/darkroom/DarkroomTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace borealith;
using namespace borealith::templates::darkroom;
using framemodel::FrameDateFormat;

namespace {

// Built in the system's zone so that calls without a zone argument read back the same clock time
// on whatever machine runs the tests.
platform::Date localDate(int year, int month, int day, int hour, int minute)
{
    return platform::Date::fromQDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::systemTimeZone()));
}

struct TimestampCase {
    std::optional<FrameDateFormat> format;
    const char* expected;
};

// The twelve-hour time follows even a format that already holds a 24-hour time, so dottedTime
// shows 15:07 and 3:07 PM. Without a format the two spaces go along with the date.
TEST(DarkroomTextsTest, TimestampIsTheDateInItsFormatThenTwoSpacesThenTheTime)
{
    const TimestampCase cases[] = {
        {FrameDateFormat::dotted, "2024.05.17  3:07 PM"},   {FrameDateFormat::dottedTime, "2024.05.17 15:07  3:07 PM"},
        {FrameDateFormat::iso, "2024-05-17  3:07 PM"},      {FrameDateFormat::filmStamp, "'24 05 17  3:07 PM"},
        {FrameDateFormat::english, "17 May 2024  3:07 PM"}, {std::nullopt, "3:07 PM"},
    };
    const platform::Date date = localDate(2024, 5, 17, 15, 7);
    for (const TimestampCase& c : cases)
        EXPECT_EQ(darkroomTimestampText(c.format, date), QString::fromUtf8(c.expected));
}

TEST(DarkroomTextsTest, TwelveHourClockAroundMidnightAndNoonInAnyLanguage)
{
    // The German default proves that AM, PM and the month name ignore the locale: March must stay
    // "Mar". A default-constructed QLocale copies the current default, which is put back at the
    // end because it is shared by the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::pair<QTime, const char*> cases[] = {
        {QTime(0, 5), "12:05 AM"}, {QTime(12, 0), "12:00 PM"},  {QTime(0, 30), "12:30 AM"},
        {QTime(9, 41), "9:41 AM"}, {QTime(23, 59), "11:59 PM"},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(twelveHourTimeText(localDate(2024, 1, 2, time.hour(), time.minute())), QString::fromUtf8(expected));
    EXPECT_EQ(darkroomTimestampText(FrameDateFormat::english, localDate(2024, 3, 9, 8, 0)),
              QStringLiteral("9 Mar 2024  8:00 AM"));
    QLocale::setDefault(before);
}

// Noon UTC is 21:00 in Tokyo (UTC+9) and 5:00 in Los Angeles, which is on summer time (UTC−7) in
// May.
TEST(DarkroomTextsTest, TimeFollowsTheGivenTimeZone)
{
    const platform::Date noonUtc =
        platform::Date::fromQDateTime(QDateTime(QDate(2024, 5, 17), QTime(12, 0), QTimeZone::utc()));
    EXPECT_EQ(twelveHourTimeText(noonUtc, QTimeZone("Asia/Tokyo")), QStringLiteral("9:00 PM"));
    EXPECT_EQ(darkroomTimestampText(FrameDateFormat::iso, noonUtc, QTimeZone("America/Los_Angeles")),
              QStringLiteral("2024-05-17  5:00 AM"));
}

// One unit goes, from the end only and in either case, with the spaces around it. "secs" is no
// unit, so "1/60 secs" loses just its "s" and becomes "1/60 sec". Longer units must win over
// shorter ones, or "0.5 Seconds" would end as "0.5 Second".
TEST(DarkroomTextsTest, ShutterPartLosesOneTrailingUnit)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1/125", "1/125"},
        {"1/250s", "1/250"},
        {"1/250 S", "1/250"},
        {"2 sec.", "2"},
        {"0.5 Seconds", "0.5"},
        {"1/8 second", "1/8"},
        {"30秒", "30"},
        {"1/60 sec sec", "1/60 sec"},
        {"1/60 secs", "1/60 sec"},
        {"s", ""},
        {" sec ", ""},
        {"  1/30  ", "1/30"},
        {"1/4000 SEC", "1/4000"},
        {"sec 1/50", "sec 1/50"},
    };
    for (const auto& [shutter, expected] : cases)
        EXPECT_EQ(darkroomExposureText(QString::fromUtf8(shutter), std::nullopt, true, true),
                  QString::fromUtf8(expected))
            << shutter;
}

// 1.75 and 2.25 are exact in binary, so they are true ties: they go to the even digits 1.8 and
// 2.2. A zero decimal is dropped, as in 22.04 to "22". Zero, negative and non-finite values give
// an empty text.
TEST(DarkroomTextsTest, ApertureHasAtMostOneDigitRoundedHalfToEven)
{
    const std::pair<double, const char*> cases[] = {
        {2.8, "2.8"},  {8, "8"},       {5.66, "5.7"}, {1.75, "1.8"}, {2.25, "2.2"},      {1.0, "1"},     {16, "16"},
        {22.04, "22"}, {1200, "1200"}, {0, ""},       {-2, ""},      {std::nan(""), ""}, {INFINITY, ""},
    };
    for (const auto& [aperture, expected] : cases)
        EXPECT_EQ(darkroomApertureValue(aperture), QString::fromUtf8(expected)) << aperture;
}

// The dot appears only between two non-empty parts. A shutter of "s" is empty once its unit is
// gone, and an aperture of 0 has no text, so neither leaves a stray separator.
TEST(DarkroomTextsTest, ExposureJoinsTheShownPartsWithAMiddleDot)
{
    struct Case {
        std::optional<QString> shutter;
        std::optional<double> aperture;
        bool showsShutter, showsAperture;
        const char* expected;
    };
    const Case cases[] = {
        {QStringLiteral("1/125"), 2.8, true, true, "1/125 · F2.8"},
        {QStringLiteral("1/125"), 2.8, false, true, "F2.8"},
        {QStringLiteral("1/125 sec"), 2.8, true, false, "1/125"},
        {QStringLiteral("1/125"), 2.8, false, false, ""},
        {std::nullopt, std::nullopt, true, true, ""},
        {QStringLiteral("s"), 1.75, true, true, "F1.8"},
        {QStringLiteral("1/60 secs"), std::nullopt, true, true, "1/60 sec"},
        {QStringLiteral("1/500"), 0.0, true, true, "1/500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(darkroomExposureText(c.shutter, c.aperture, c.showsShutter, c.showsAperture),
                  QString::fromUtf8(c.expected));
}

} // namespace
