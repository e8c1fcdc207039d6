#include "library/LocalTimeConversion.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <thread>

using namespace borealith::library;

namespace {

struct ZoneCase {
    const char* zone;
    QDate change; // a day on which the zone changes its offset (or any day, for a steady zone)
};

// Changes at the hour, at midnight, a minute past midnight, by half an hour, forwards and back;
// and zones that never change.
const ZoneCase kZones[] = {
    {"Europe/Berlin", QDate(2024, 3, 31)},      {"Europe/Berlin", QDate(2024, 10, 27)},
    {"Australia/Lord_Howe", QDate(2024, 4, 7)}, {"Australia/Lord_Howe", QDate(2024, 10, 6)},
    {"America/Sao_Paulo", QDate(2018, 11, 4)},  {"America/Sao_Paulo", QDate(2019, 2, 16)},
    {"America/St_Johns", QDate(2010, 3, 14)},   {"America/St_Johns", QDate(2010, 11, 7)},
    {"Asia/Kolkata", QDate(2024, 6, 1)},        {"XST-8", QDate(2024, 6, 1)},
};

// Whether `instant` is how QDateTime reads the local time: the one instant that shows it, or
// either of two when clocks turned back show it twice (the C library picks by its last call).
bool readsAsQDateTime(const QDateTime& written, const std::optional<qint64>& instant)
{
    const QDateTime local(written.date(), written.time(), Qt::LocalTime);
    if (!local.isValid()) return !instant;
    if (!instant) return false;
    const QDateTime shown = QDateTime::fromMSecsSinceEpoch(*instant, Qt::LocalTime);
    return shown.date() == written.date() && shown.time() == written.time();
}

// Every seventh minute from the day before the change to the day after, each read three
// times (the conversion looks for an hour's offset at its second photo and keeps it after).
int mismatchesAround(const QDate& change)
{
    int mismatches = 0;
    for (QDateTime written(change.addDays(-1), QTime(0, 0), Qt::UTC); written.date() <= change.addDays(1);
         written = written.addSecs(7 * 60))
        for (int read = 0; read < 3; ++read)
            if (!readsAsQDateTime(written, localTimeToMSecsSinceEpoch(written.date(), written.time()))) ++mismatches;
    return mismatches;
}

} // namespace

TEST(LocalTimeConversionTest, ReadsEveryLocalTimeAsQDateTimeDoes)
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const ZoneCase& sample : kZones) {
        SCOPED_TRACE(std::string(sample.zone) + " " + sample.change.toString(Qt::ISODate).toStdString());
        qputenv("TZ", sample.zone);
        // A thread of its own: what a thread remembers belongs to the zone it ran under.
        int mismatches = -1;
        std::thread([&] { mismatches = mismatchesAround(sample.change); }).join();
        EXPECT_EQ(mismatches, 0);
    }
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
}
