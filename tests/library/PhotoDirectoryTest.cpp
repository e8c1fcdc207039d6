/*
 * Checks the stored form of the folder list and its display order. Lists built by one helper are
 * encoded to JSON, decoded and compared whole, while hand-written texts show that decoding is all
 * or nothing.
 */
#include "library/store/PhotoDirectory.h"

#include <gtest/gtest.h>

using namespace borealith::library;

namespace {

// The id is new on each call, so two folders of one name still differ.
PhotoDirectory folder(const char* name)
{
    return {QUuid::createUuid(), QString::fromUtf8(name), QStringLiteral("/photos/") + QString::fromUtf8(name),
            QByteArray("\x01\x02bookmark", 10), 42};
}

TEST(PhotoDirectory, RoundTripsWithEveryKeyWritten)
{
    std::vector<PhotoDirectory> list{folder("Trip 2"), folder("海边")};
    QByteArray bytes = encodePhotoDirectories(list);
    auto json = borealith::platform::json::parse(bytes);
    ASSERT_TRUE(json.is_array());
    for (const char* key : {"id", "name", "path", "bookmarkData", "photoCount"}) EXPECT_TRUE(json[0].contains(key));
    EXPECT_EQ(QString::fromStdString(json[0]["id"].get<std::string>()), list[0].id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(decodePhotoDirectories(bytes), std::optional(list));
}

// One bad entry empties the result: the third text lacks photoCount, and the last has 1.5 where a
// whole number belongs.
TEST(PhotoDirectory, AnyMalformedValueGivesNothing)
{
    const char* cases[] = {
        "not json",
        "{}",
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"a","path":"/a","bookmarkData":""}])",
        R"([{"id":"nope","name":"a","path":"/a","bookmarkData":"","photoCount":1}])",
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"a","path":"/a","bookmarkData":"","photoCount":1.5}])",
    };
    for (const char* text : cases) EXPECT_FALSE(decodePhotoDirectories(QByteArray(text)).has_value()) << text;
    // An empty list is valid and differs from a failed decode, which holds no value at all.
    EXPECT_EQ(decodePhotoDirectories("[]")->size(), 0u);
}

// Numbers compare by value, so 2 comes before 10, where comparing characters would put Trip 10
// first.
TEST(PhotoDirectory, SortsByNameWithNumbersByValueAndKeepsTiesInOrder)
{
    std::vector<PhotoDirectory> list{folder("Trip 10"), folder("trip 2"), folder("Alpha"), folder("Trip 2")};
    QUuid lowerTwo = list[1].id;
    sortPhotoDirectories(list);
    EXPECT_EQ(list[0].name, QStringLiteral("Alpha"));
    EXPECT_EQ(list[1].id, lowerTwo); // "trip 2" and "Trip 2" compare equal: previous order kept
    EXPECT_EQ(list[2].name, QStringLiteral("Trip 2"));
    EXPECT_EQ(list[3].name, QStringLiteral("Trip 10"));
}

} // namespace
