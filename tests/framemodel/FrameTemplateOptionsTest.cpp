/*
 * Exercises FrameTemplateOptions in four respects: conversion to JSON and back, strictness of
 * decoding, equality, and the choice of the second line's colour. Two records feed the JSON tests:
 * a default-constructed one, which leaves the optional fields unset, and the one from
 * everyFieldSet(), which fills them. The keys written for the default record double as the list of
 * required keys, so required and optional are told apart by the encoder's own output and not by a
 * second list. The failure tests start from a valid encoding, spoil one key at a time and decode
 * again.
 */
#include "framemodel/FrameTemplateOptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace borealith::framemodel;
using borealith::platform::json::Json;
namespace json = borealith::platform::json;

namespace {

// Every optional field present, every field away from its initial value.
FrameTemplateOptions everyFieldSet()
{
    FrameTemplateOptions o;
    o.backgroundColor = QStringLiteral("#123456");
    o.fontFamily = PluginFontFamily::spaceMono;
    o.fontStyle = PluginFontStyle::italic;
    o.textAlignment = PluginTextAlignment::left;
    // As a double this sum is 0.30000000000000004, so a writer that rounded to fewer digits would
    // read back a different value.
    o.textAlpha = 0.1 + 0.2; // not a short decimal
    o.template_ = QStringLiteral("{MAKER} · {BODY} «ƒ»");
    // An optional that holds an empty string still counts as set and must be written as a key;
    // only std::nullopt leaves the key out.
    o.shotOnLabel = QString();
    o.darkroomTimestampX = 1.0 / 3.0;
    o.darkroomTimestampY = 0.17;
    o.darkroomShowsShutter = true;
    o.darkroomShowsAperture = false;
    o.darkroomShowsTime = true;
    o.darkroomShowsLocation = false;
    o.doubleLine2Style = true;
    o.doubleLine2Size = 61;
    o.doubleLine2Weight = 500;
    o.doubleLine2Color = QStringLiteral("#abcdef");
    o.filmEdgeFormat = FilmEdgeFormat::f617;
    o.filmEdgeFilm = FilmEdgeFilm::cineStill800T;
    o.filmEdgeStock = FilmEdgeStock::slide;
    o.filmEdgeBacklight = FilmEdgeBacklight::black;
    // The largest signed 64-bit value. Passing it through a double on the way would round it to
    // 2^63, which no longer fits the type.
    o.filmEdgeFrameNumber = 9223372036854775807LL;
    o.filmEdgeGlow = 0.35;
    o.filmEdgeShowsBackground = false;
    o.overlayPositionY = 0.92;
    o.overlayShowsLogo = true;
    o.overlayLogoBrand = QStringLiteral("Leica");
    o.exhibitHairlineWidth = 2;
    o.exhibitHairlineColor = QStringLiteral("#000000");
    o.exhibitCaptionPosition = 0.33;
    o.backdropStyle = FrameBackdropStyle::color;
    o.backdropBlur = 0.6;
    o.backdropDim = -0.0;
    o.slideShowsMarkings = true;
    o.slideSquareWindow = false;
    o.slideMountScale = 0.89;
    o.slideFrameNumber = -3;
    // Far too small for fixed notation with a few decimals, which would turn it into 0.
    o.blurCornerRadius = 1e-300;
    return o;
}

} // namespace

// The 61 keys are those of a record with its optionals unset. The filled record adds 32 optional
// keys, which gives 93, and fieldNames() must list the same number. A new field therefore changes
// the counts here and needs a line in everyFieldSet() if it is optional.
TEST(FrameTemplateOptionsTest, InitialRecordWritesThe61RequiredKeys)
{
    Json encoded = FrameTemplateOptions{};
    EXPECT_EQ(encoded.size(), 61u);
    EXPECT_EQ(encoded["backgroundColor"], "#ffffff");
    EXPECT_EQ(encoded["fontFamily"], "Barlow");
    EXPECT_EQ(encoded["divider"], "·");
    EXPECT_EQ(encoded["tag"], "NOTE");
    EXPECT_EQ(encoded["template"], "");
    // An unset optional is left out altogether, not written as null.
    EXPECT_FALSE(encoded.contains("shotOnLabel"));
    EXPECT_EQ(Json(everyFieldSet()).size(), 93u);
    EXPECT_EQ(FrameTemplateOptions::fieldNames().size(), 93u);
}

TEST(FrameTemplateOptionsTest, EveryStoredValueRoundTripsByteForByte)
{
    for (const FrameTemplateOptions& original : {FrameTemplateOptions{}, everyFieldSet()}) {
        std::string first = json::dump(Json(original));
        auto decoded = json::parse(QByteArray::fromStdString(first)).get<FrameTemplateOptions>();
        EXPECT_EQ(decoded, original);
        // Comparing the text as well catches what operator== cannot see, such as backdropDim
        // changing from -0.0 to 0.0.
        EXPECT_EQ(json::dump(Json(decoded)), first);
    }
}

TEST(FrameTemplateOptionsTest, EveryRequiredKeyIsRequiredAndEveryOptionalOneIsNot)
{
    const Json full = everyFieldSet();
    const Json initialKeys = FrameTemplateOptions{};
    for (std::string_view name : FrameTemplateOptions::fieldNames()) {
        std::string key(name);
        Json missing = full;
        missing.erase(key);
        // Null is tried next to absence because the two must agree: both fail for a required key,
        // and both mean unset for an optional one.
        Json null = full;
        null[key] = nullptr;
        if (initialKeys.contains(key)) {
            EXPECT_THROW(missing.get<FrameTemplateOptions>(), Json::exception) << key;
            EXPECT_THROW(null.get<FrameTemplateOptions>(), Json::exception) << key;
        } else {
            // Encoding the decoded record again shows two things at once: the optional stayed
            // unset, and the other 92 keys kept their values.
            EXPECT_EQ(Json(missing.get<FrameTemplateOptions>()), missing) << key;
            EXPECT_EQ(Json(null.get<FrameTemplateOptions>()), missing) << key;
        }
    }
}

TEST(FrameTemplateOptionsTest, MistypedValuesFail)
{
    const Json full = everyFieldSet();
    struct Row {
        const char* key;
        Json value;
    };
    // Near misses that a lenient reader might accept: names that differ only in letter case, a
    // number written as a string, true for a number, 1 for a bool. The 2.5 for an integer field
    // has to fail and not be cut down to 2.
    for (const Row& row : {Row{"fontFamily", "barlow"}, Row{"fontFamily", "Space mono"}, Row{"fontStyle", "Italic"},
                           Row{"textAlignment", 1}, Row{"backdropStyle", "blurredPhoto"}, Row{"filmEdgeFormat", "f135"},
                           Row{"filmEdgeFilm", "Kodak_portra_400"}, Row{"textAlpha", "1"}, Row{"textAlpha", true},
                           Row{"paddingInside", 1}, Row{"backgroundColor", 0xffffff}, Row{"shotOnLabel", 0},
                           Row{"filmEdgeFrameNumber", 2.5}, Row{"slideFrameNumber", "3"},
                           Row{"overlayShowsLogo", "true"}, Row{"blurCornerRadius", Json::array()}}) {
        Json bad = full;
        bad[row.key] = row.value;
        EXPECT_THROW(bad.get<FrameTemplateOptions>(), Json::exception) << row.key << " = " << row.value.dump();
    }
    // The top level has to be an object; an empty array does not pass as a record with nothing
    // set.
    EXPECT_THROW(Json::array().get<FrameTemplateOptions>(), Json::exception);
}

TEST(FrameTemplateOptionsTest, ShotOnLabelNullIsAbsentAndEmptyIsPresent)
{
    Json stored = FrameTemplateOptions{};
    stored["shotOnLabel"] = nullptr;
    EXPECT_EQ(stored.get<FrameTemplateOptions>().shotOnLabel, std::nullopt);
    stored["shotOnLabel"] = "";
    auto decoded = stored.get<FrameTemplateOptions>();
    ASSERT_TRUE(decoded.shotOnLabel.has_value());
    EXPECT_TRUE(decoded.shotOnLabel->isEmpty());
    EXPECT_EQ(Json(decoded)["shotOnLabel"], "");
    // Keys that the record does not know are ignored, so a file with additional keys still decodes
    // to the same value.
    stored["unknownKeyFromTheFuture"] = 12;
    EXPECT_EQ(stored.get<FrameTemplateOptions>(), decoded);
}

TEST(FrameTemplateOptionsTest, EqualityIsExact)
{
    FrameTemplateOptions a, b;
    // Colours compare as plain text, so the same white in capitals counts as a different value
    // from the initial "#ffffff".
    b.backgroundColor = QStringLiteral("#FFFFFF");
    EXPECT_NE(a, b);
    b = a;
    // Doubles follow the usual floating-point rules: -0.0 equals 0.0, and NaN differs from itself.
    // A record holding a NaN is therefore never equal to its own copy.
    b.paddingTop = -0.0;
    EXPECT_EQ(a, b);
    a.fontSize = std::nan("");
    b.fontSize = std::nan("");
    EXPECT_NE(a, b);
    FrameTemplateOptions c, d;
    // An optional set to 0 is not the same as an unset one, even though both might be drawn alike.
    c.blurCornerRadius = 0;
    EXPECT_NE(c, d);
    d.blurCornerRadius = 0;
    EXPECT_EQ(c, d);
}

TEST(FrameTemplateOptionsTest, NonFiniteNumbersNeverReachAFile)
{
    FrameTemplateOptions o;
    // JSON has no notation for infinity, so the write has to fail as a whole and not store a
    // substitute such as null.
    o.backdropBlur = std::numeric_limits<double>::infinity();
    EXPECT_THROW(json::dump(Json(o)), json::EncodingError);
}

TEST(FrameTemplateOptionsTest, SecondLineColour)
{
    struct Row {
        std::optional<bool> style;
        std::optional<QString> color;
        const char* expected;
    };
    // The stored second colour counts only while doubleLine2Style is true. Then an empty or unset
    // colour gives the grey #888888, and "#ff0000" is used as it stands. With the style false or
    // unset, the result is textColor, here #010203, even though a second colour is stored.
    for (const Row& row :
         {Row{true, QString(), "#888888"}, Row{true, std::nullopt, "#888888"},
          Row{true, QStringLiteral("#ff0000"), "#ff0000"}, Row{std::nullopt, QStringLiteral("#ff0000"), "#010203"},
          Row{false, QStringLiteral("#ff0000"), "#010203"}}) {
        FrameTemplateOptions o;
        o.textColor = QStringLiteral("#010203");
        o.doubleLine2Style = row.style;
        o.doubleLine2Color = row.color;
        EXPECT_EQ(o.secondLineColorHex(), QString::fromLatin1(row.expected));
    }
}
