/*
 * Exercises the JSON layer by encoding values to text or trees, reading them back and comparing,
 * with a refusal case beside most accepted ones. Dates, UUIDs, enums, optionals and enum-keyed
 * maps are covered, along with the limits on number values and nesting depth. Fruit exists only to
 * give the enum and map cases a type with its own text table, and nestedArrays builds the input
 * for the depth cases. The tests share no mutable state, so they can run in any order.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace borealith::platform;
using json::Json;

namespace {

enum class Fruit { apple, bloodOrange };

} // namespace

// A specialization has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct borealith::platform::json::EnumTraits<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 2> values{{
        {Fruit::apple, "apple"},
        {Fruit::bloodOrange, "blood_orange"},
    }};
};

namespace {
BOREALITH_JSON_ENUM(Fruit)

TEST(JsonTest, DatesRoundTripBitExactly)
{
    // The values include a fraction with no exact binary form (1/3), a negative and the smallest
    // positive double (5e-324), where lost digits or rounding to zero would show.
    for (double seconds : {0.0, 1.0 / 3.0, 7.123456789012345e8, -1.5e9, 5e-324}) {
        Json encoded = Date{seconds};
        Date decoded = json::parse(json::dumpBytes(encoded)).get<Date>();
        // Comparing bytes is stricter than ==, which would accept -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&decoded.secondsSinceReferenceDate, &seconds, sizeof(double)), 0) << seconds;
    }
}

TEST(JsonTest, UuidTextIsTheCanonicalUpperCaseForm)
{
    // In the last fixed value each byte is different, so two bytes written in swapped positions
    // would change the text. The two created values vary from run to run.
    const QUuid cases[] = {
        QUuid(),
        QUuid::fromString(QStringLiteral("ffffffff-ffff-ffff-ffff-ffffffffffff")),
        QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")),
        QUuid::fromString(QStringLiteral("00010203-0405-0607-0809-0a0b0c0d0e0f")),
        QUuid::createUuid(),
        QUuid::createUuid(),
    };
    for (const QUuid& uuid : cases) {
        const QString text = json::uuidString(uuid);
        EXPECT_EQ(text, uuid.toString(QUuid::WithoutBraces).toUpper());
        EXPECT_EQ(json::uuidFromString(text), uuid);
    }
}

TEST(JsonTest, UuidsAreUpperCaseAndStrict)
{
    QUuid uuid = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    EXPECT_EQ(Json(uuid).get<std::string>(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(Json("6f9619ff-8b86-d011-b42d-00c04fc964ff").get<QUuid>(), uuid);
    // QUuid::fromString itself accepts braces, so this refusal has to come from the JSON reader.
    EXPECT_THROW(Json("{6F9619FF-8B86-D011-B42D-00C04FC964FF}").get<QUuid>(), Json::exception);
    EXPECT_THROW(Json("not a uuid").get<QUuid>(), Json::exception);
}

TEST(JsonTest, NonFiniteNumbersAreRefused)
{
    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        // The bad number sits inside an array within two objects, so a check of the top level
        // alone would miss it.
        Json document = {{"outer", {{"inner", Json::array({1, bad})}}}};
        EXPECT_THROW(json::dump(document), json::EncodingError);
    }
    EXPECT_NO_THROW(json::dump(Json{{"fine", 1.5}}));
}

// `levels` arrays inside one another, around one number.
QByteArray nestedArrays(int levels)
{
    // For example, 2 levels give [[1]].
    return QByteArray(levels, '[') + '1' + QByteArray(levels, ']');
}

TEST(JsonTest, ParsingRefusesNestingBeyondTheLimit)
{
    EXPECT_NO_THROW(json::parse(nestedArrays(json::kMaximumDepth)));
    // The object counts as a level too: one object plus kMaximumDepth - 1 arrays lands exactly on
    // the limit, while the same object around kMaximumDepth arrays is one too many.
    EXPECT_NO_THROW(json::parse("{\"a\":" + nestedArrays(json::kMaximumDepth - 1) + "}"));
    // The 60,000 levels of a damaged settings value, and one level past the limit, read as damage.
    for (const int levels : {json::kMaximumDepth + 1, 60'000, 1'000'000})
        EXPECT_THROW(json::parse(nestedArrays(levels)), Json::parse_error) << levels;
    EXPECT_THROW(json::parse("{\"a\":" + nestedArrays(json::kMaximumDepth) + "}"), Json::parse_error);
    // Nothing after the value, as before.
    EXPECT_THROW(json::parse("[1] 2"), Json::parse_error);
    EXPECT_THROW(json::parse(""), Json::parse_error);
}

TEST(JsonTest, ATreeOfAnyDepthIsCheckedWithoutRunningOutOfStack)
{
    // Built in place: copying a tree this deep would itself recurse once per level.
    Json root = Json::array();
    Json* innermost = &root;
    // The root is the first level, so counting starts at 1 and ends with 200,000 arrays. Each
    // array gets a single element, so the pointer to the innermost one is never invalidated by a
    // later insertion.
    for (int level = 1; level < 200'000; ++level) innermost = &innermost->emplace_back(Json::array());
    // The tree holds no numbers at all, so depth alone causes this error.
    EXPECT_THROW(json::requireFinite(root), json::EncodingError);
    EXPECT_THROW(json::dump(root), json::EncodingError) << "nothing deeper than a reader takes reaches a file";

    Json shallow = json::parse(nestedArrays(json::kMaximumDepth));
    EXPECT_NO_THROW(json::requireFinite(shallow));
    EXPECT_EQ(json::dumpBytes(shallow), nestedArrays(json::kMaximumDepth));
}

TEST(JsonTest, KeysAreSorted)
{
    Json document = {{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
    EXPECT_EQ(json::dump(document), R"({"alpha":2,"mid":3,"zeta":1})");
}

TEST(JsonTest, EnumsUseRawValuesAndRefuseUnknownOnes)
{
    EXPECT_EQ(Json(Fruit::bloodOrange).get<std::string>(), "blood_orange");
    EXPECT_EQ(Json("apple").get<Fruit>(), Fruit::apple);
    // Matching is case-sensitive, and a number is not taken as an enumerator's position.
    EXPECT_THROW(Json("Apple").get<Fruit>(), Json::exception);
    EXPECT_THROW(Json(3).get<Fruit>(), Json::exception);
}

TEST(JsonTest, OptionalsAreLeftOutAndNullReadsAsAbsent)
{
    Json object = Json::object();
    json::putOptional(object, "absent", std::optional<int>{});
    json::putOptional(object, "present", std::optional<int>{4});
    EXPECT_FALSE(object.contains("absent"));
    EXPECT_EQ(json::getOptional<int>(object, "present"), 4);
    // A null value and a missing key both give nullopt, but a present value of the wrong type
    // throws instead of passing for absent.
    EXPECT_EQ(json::getOptional<int>(Json{{"x", nullptr}}, "x"), std::nullopt);
    EXPECT_EQ(json::getOptional<int>(object, "missing"), std::nullopt);
    EXPECT_THROW(json::getOptional<int>(Json{{"x", "text"}}, "x"), Json::exception);
}

// Every stored record reads its fields through these: a value of another JSON type, a fraction
// where a whole number belongs or a number out of range fails the record rather than being
// converted (booleans once read as 0 and 1).
TEST(JsonTest, FieldsAreReadStrictly)
{
    const Json fields = Json::parse(R"({"yes": true, "half": 2.5, "two": 2.0, "big": 1e12, "text": "7", "n": 3})");
    EXPECT_THROW(json::getRequired<double>(fields, "yes"), Json::exception);
    EXPECT_THROW(json::getRequired<qint64>(fields, "yes"), Json::exception);
    EXPECT_THROW(json::getOptional<double>(fields, "yes"), Json::exception);
    EXPECT_THROW(json::getRequired<bool>(fields, "n"), Json::exception);
    EXPECT_THROW(json::getRequired<qint64>(fields, "half"), Json::exception);
    EXPECT_THROW(json::getRequired<qint64>(fields, "text"), Json::exception);
    // 1e12 is whole but exceeds an int's 2,147,483,647, so it fails here and is accepted as qint64
    // below.
    EXPECT_THROW(json::getRequired<int>(fields, "big"), Json::exception);
    EXPECT_THROW(json::getRequired<int>(Json::array({1}), "n"), Json::exception);
    EXPECT_THROW(json::getOptional<int>(Json::array({1}), "n"), Json::exception);
    // What counts is the value, not the spelling: 2.0 has no fraction and reads as 2, whereas 2.5
    // is refused.
    EXPECT_EQ(json::getRequired<qint64>(fields, "two"), 2);
    EXPECT_EQ(json::getRequired<qint64>(fields, "big"), 1000000000000);
    EXPECT_EQ(json::getRequired<double>(fields, "n"), 3.0);
    EXPECT_EQ(json::getRequired<bool>(fields, "yes"), true);
}

TEST(JsonTest, EnumKeyedMapsAreAlternatingArrays)
{
    std::map<Fruit, int> map{{Fruit::apple, 1}, {Fruit::bloodOrange, 2}};
    Json array = json::alternatingArray(map);
    // Each key is followed by its value, and pairs follow the map's order, which is the
    // enumerators' order.
    EXPECT_EQ(json::dump(array), R"(["apple",1,"blood_orange",2])");
    using FruitMap = std::map<Fruit, int>;
    EXPECT_EQ(json::mapFromAlternatingArray<FruitMap>(array), map);
    // A lone key has no value to pair with, so an odd length is refused.
    EXPECT_THROW(json::mapFromAlternatingArray<FruitMap>(Json::array({"apple"})), Json::exception);
}

} // namespace
