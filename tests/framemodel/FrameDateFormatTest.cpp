/*
 * Checks that a date turns into fixed text for a given format and time zone whatever the default
 * locale is, and that format names convert to raw values and back.
 */
#include "framemodel/FrameDateFormat.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace borealith::framemodel;
using borealith::platform::Date;

TEST(FrameDateFormatTest, PatternsWithThePosixLocale)
{
    QLocale saved;
    // A formatter that consulted the default locale could give a Chinese month name, while the
    // rows below expect English ones.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); // must not matter
    const QTimeZone utc = QTimeZone::utc();
    const Date may17 = Date::fromQDateTime(QDateTime(QDate(2024, 5, 17), QTime(14, 3, 59), utc));
    const Date jan3 = Date::fromQDateTime(QDateTime(QDate(2009, 1, 3), QTime(0, 0), utc));
    struct Row {
        FrameDateFormat format;
        Date date;
        const char* expected;
    };
    // Seconds are cut, not rounded: 14:03:59 gives 14:03. The film stamp pads day and month to two
    // digits, the English form leaves the day bare.
    for (const Row& row :
         {Row{FrameDateFormat::dotted, may17, "2024.05.17"},
          Row{FrameDateFormat::dottedTime, may17, "2024.05.17 14:03"}, Row{FrameDateFormat::iso, may17, "2024-05-17"},
          Row{FrameDateFormat::filmStamp, may17, "'24 05 17"}, Row{FrameDateFormat::english, may17, "17 May 2024"},
          Row{FrameDateFormat::filmStamp, jan3, "'09 01 03"}, Row{FrameDateFormat::english, jan3, "3 Jan 2009"}})
        EXPECT_EQ(formatDate(row.format, row.date, utc), QString::fromLatin1(row.expected));
    // The time zone decides the calendar day.
    EXPECT_EQ(formatDate(FrameDateFormat::dottedTime, may17, QTimeZone(9 * 3600)), QStringLiteral("2024.05.17 23:03"));
    // Midnight UTC is 23:00 of the previous day one hour to the west.
    EXPECT_EQ(formatDate(FrameDateFormat::iso, jan3, QTimeZone(-3600)), QStringLiteral("2009-01-02"));
    // The default locale is shared by the whole process, so later tests would otherwise inherit
    // the Chinese one.
    QLocale::setDefault(saved);
}

TEST(FrameDateFormatTest, RawValuesAreTheCaseNames)
{
    for (FrameDateFormat format : allCasesOf<FrameDateFormat>())
        EXPECT_EQ(fromRawValue<FrameDateFormat>(rawValueOf(format)), format);
    EXPECT_EQ(rawValueOf(FrameDateFormat::dottedTime), QStringLiteral("dottedTime"));
    EXPECT_EQ(fromRawValue<FrameDateFormat>(QStringLiteral("DOTTED")), std::nullopt);
}
