/*
 * Compares parseStreamingArray with an ordinary whole-tree parse of the same text. Elements of the
 * named top-level array go one by one to a callback, and the remaining members come back as the
 * return value. Malformed text and a throwing callback must both surface as exceptions.
 */
#include "platform/json/StreamedArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace borealith::platform::json;

namespace {

struct Streamed {
    Json members;
    std::vector<Json> elements;
};

Streamed stream(const char* text)
{
    Streamed result;
    // Each element is handed over as an rvalue and moved into the list, so the order of `elements`
    // is the order of the calls.
    result.members = parseStreamingArray(QByteArray(text), "records",
                                         [&](Json&& element) { result.elements.push_back(std::move(element)); });
    return result;
}

} // namespace

// Whatever the shape around it, the elements and the other members come out as a whole-tree
// parse would give them.
TEST(StreamedArrayTest, ElementsAndMembersMatchAWholeTreeParse)
{
    // "records" also appears inside "meta" and inside an element. Only the top-level one is
    // streamed; the nested ones stay where they are as ordinary data.
    const char* documents[] = {
        R"({"records":[]})",
        R"({"records":[{"a":1},{"b":[1,2,{"c":null}]},3,"x",[],[[4]],{}],"version":3})",
        R"({"directoryPath":"/p","records":[{"id":1}],"updatedAt":7.5e8,"version":3})",
        R"({"meta":{"records":[9,9],"deep":{"x":[true,false]}},"records":[{"records":[1]}],"n":-2,"u":18446744073709551615})",
        R"({"version":3})",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        const Streamed result = stream(text);
        Json whole = Json::parse(text);
        std::vector<Json> expected;
        // Without the member, no elements are expected and no empty array may be added. With it,
        // the elements are copied out before the array is emptied.
        if (whole.contains("records")) {
            expected = whole["records"].get<std::vector<Json>>();
            whole["records"] = Json::array(); // kept as a marker that the member was there
        }
        EXPECT_EQ(result.members, whole);
        EXPECT_EQ(result.elements, expected);
    }
}

TEST(StreamedArrayTest, TextOfTheWrongShapeThrows)
{
    // Besides broken JSON, the list has valid JSON of the wrong shape: a root that is no object,
    // and "records" that is no array.
    const char* documents[] = {
        "",
        "not json",
        R"({"records":[{"a":1},{"b":)", // cut off in the middle of an element
        R"({"records":[1,2])",
        R"([{"records":[]}])",
        "3",
        R"({"records":{}})",
        R"({"records":1})",
        R"({"records":[]} trailing)",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        EXPECT_THROW(stream(text), Json::exception);
    }
}

TEST(StreamedArrayTest, AnElementHandlerThatThrowsStopsTheParse)
{
    int calls = 0;
    EXPECT_THROW(parseStreamingArray(QByteArray(R"({"records":[1,2,3]})"), "records",
                                     [&](Json&&) {
                                         if (++calls == 2) throw std::runtime_error("refused");
                                     }),
                 std::runtime_error);
    // The handler throws on the second of three elements, so a count of 2 shows that the third was
    // never delivered.
    EXPECT_EQ(calls, 2);
}
