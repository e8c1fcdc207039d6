/*
 * Checks the order of photos on a sheet: dated photos by date and then by name, followed by
 * undated ones by name. One mixed roll serves both to compare the sorted result and to test the
 * comparison itself on all pairs and triples. The other tests cover independence from the starting
 * order and the stability of equal names.
 */
#include "contactsheet/ContactSheetOrder.h"

#include "ContactSheetFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using namespace borealith::contactsheet;
using borealith::photo::PhotoAsset;
using borealith::testing::filenames;
using borealith::testing::sheetPhoto;

std::vector<PhotoAsset> mixedRoll()
{
    auto unreadable = sheetPhoto("nan.jpg");
    // NaN compares false with every number, so used as a date it would seem equivalent to all the
    // others and break the ordering. The photo is expected among the undated ones.
    unreadable.metadata.captureDate = borealith::platform::Date{std::numeric_limits<double>::quiet_NaN()};
    return {
        sheetPhoto("z.jpg", "", 10),
        sheetPhoto("m.jpg"),
        sheetPhoto("a.jpg", "", 20),
        sheetPhoto("IMG_10.jpg", "", 5),
        sheetPhoto("IMG_2.jpg", "", 5),
        sheetPhoto("b.jpg"),
        unreadable,
        sheetPhoto("IMG_3.JPG", "", 5),
    };
}

TEST(ContactSheetOrder, DatedFirstByDateThenNameUndatedLastByName)
{
    std::vector<PhotoAsset> photos = mixedRoll();
    sortInSheetOrder(photos);
    // Names compare by the value of their digits and without regard to case: 2, 3, 10, where a
    // plain string comparison would put IMG_10 before IMG_2 and .JPG could matter.
    EXPECT_EQ(
        filenames(photos),
        (std::vector<QString>{"IMG_2.jpg", "IMG_3.JPG", "IMG_10.jpg", "z.jpg", "a.jpg", "b.jpg", "m.jpg", "nan.jpg"}));
}

// A photo without a date compared by name with dated ones, and dated ones by date, make a
// cycle (z.jpg < a.jpg by date, a.jpg < m.jpg and m.jpg < z.jpg by name), which leaves the result
// of a sort to chance. The sheet order must be a strict weak order over any mix.
TEST(ContactSheetOrder, IsAStrictWeakOrderOverDatedUndatedAndUnreadableDates)
{
    const std::vector<PhotoAsset> photos = mixedRoll();
    for (const PhotoAsset& a : photos) {
        EXPECT_FALSE(precedesInSheet(a, a)) << a.filename.toStdString();
        for (const PhotoAsset& b : photos) {
            if (precedesInSheet(a, b)) {
                EXPECT_FALSE(precedesInSheet(b, a));
            }
            for (const PhotoAsset& c : photos) {
                if (precedesInSheet(a, b) && precedesInSheet(b, c)) {
                    EXPECT_TRUE(precedesInSheet(a, c)) << a.filename.toStdString() << " " << c.filename.toStdString();
                }
                // Equivalence has to carry over as well: if a ties with b and b with c, then a
                // must tie with c. std::sort requires this in addition to the transitivity tested
                // above.
                const bool abEquivalent = !precedesInSheet(a, b) && !precedesInSheet(b, a);
                const bool bcEquivalent = !precedesInSheet(b, c) && !precedesInSheet(c, b);
                if (abEquivalent && bcEquivalent) {
                    EXPECT_TRUE(!precedesInSheet(a, c) && !precedesInSheet(c, a));
                }
            }
        }
    }
}

TEST(ContactSheetOrder, TheSameOrderFromEveryStartingOrder)
{
    std::vector<PhotoAsset> photos = {sheetPhoto("z.jpg", "", 10), sheetPhoto("m.jpg"), sheetPhoto("a.jpg", "", 20)};
    // next_permutation stops once it has passed the last arrangement, so the loop sees all six
    // only if it starts from the sorted one and uses the same comparison.
    std::sort(photos.begin(), photos.end(),
              [](const PhotoAsset& a, const PhotoAsset& b) { return a.filename < b.filename; });
    do {
        std::vector<PhotoAsset> sorted = photos;
        sortInSheetOrder(sorted);
        EXPECT_EQ(filenames(sorted), (std::vector<QString>{"z.jpg", "a.jpg", "m.jpg"}));
    } while (std::next_permutation(photos.begin(), photos.end(),
                                   [](const PhotoAsset& a, const PhotoAsset& b) { return a.filename < b.filename; }));
}

TEST(ContactSheetOrder, EqualNamesKeepTheirOrder)
{
    std::vector<PhotoAsset> photos = {sheetPhoto("a.jpg", "first"), sheetPhoto("A.JPG", "second")};
    sortInSheetOrder(photos);
    // The two names tie when case is ignored, so the camera field serves as the label that tells
    // which photo came first.
    EXPECT_EQ(photos[0].metadata.camera, "first");
}

} // namespace
