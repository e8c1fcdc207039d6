/*
 * Checks how resolveFrameMetadata() merges a user's corrections with the values read from a photo,
 * and how the result is turned into display text. The tests start from photo(), which has a value
 * for each field under test, and from noOverrides(), then change one or a few fields. An override
 * that is blank or cannot be parsed has to fall back to the photo's value. The text tests build
 * the result record directly and fix the default locale, because the number format depends on it.
 */
#include "framemodel/ResolvedFrameMetadata.h"

#include "photo/PhotoMetadata.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace borealith::framemodel;
using borealith::photo::PhotoMetadata;
using borealith::platform::Date;

namespace {

// The maker is not set by itself here. The expected "FUJIFILM" has to be worked out from the
// camera text, which holds maker and model together.
PhotoMetadata photo()
{
    PhotoMetadata m;
    m.camera = QStringLiteral("FUJIFILM X100V");
    m.cameraCode = QStringLiteral("X100V");
    m.lens = QStringLiteral("23mm F2");
    m.iso = 160;
    m.aperture = 5.6;
    m.shutter = QStringLiteral("1/500");
    m.focalLength = 23;
    m.captureDate = Date{700000000};
    m.location = QStringLiteral("Lisbon");
    return m;
}

FrameMetadataOverrides noOverrides()
{
    FrameMetadataOverrides o;
    // A fixed date that differs from the photo's, so a test fails if it is used while
    // usesCustomCaptureDate is off.
    o.captureDate = Date{1};
    return o;
}

// Replaces the process-wide default locale for the length of a scope and puts the old one back at
// the end, so that later tests are not affected even when this one returns early.
class LocaleScope {
public:
    // The member is initialised before the body runs, so it holds the previous default and not the
    // new locale.
    explicit LocaleScope(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

TEST(ResolvedFrameMetadataTest, EmptyOverridesGiveThePhotosOwnValues)
{
    auto r = resolveFrameMetadata(noOverrides(), photo());
    EXPECT_EQ(r.maker, QStringLiteral("FUJIFILM"));
    EXPECT_EQ(r.cameraModel, QStringLiteral("X100V"));
    EXPECT_EQ(r.lens, QStringLiteral("23mm F2"));
    EXPECT_EQ(r.iso, 160);
    EXPECT_EQ(r.aperture, 5.6);
    EXPECT_EQ(r.shutter, QStringLiteral("1/500"));
    EXPECT_EQ(r.focalLength, 23);
    EXPECT_EQ(r.captureDate, Date{700000000});
    EXPECT_EQ(r.location, QStringLiteral("Lisbon"));
    // The overridden values are set only when a correction really applies. This keeps a maker
    // typed by the user apart from one read from the photo, although both end up in maker.
    EXPECT_EQ(r.overriddenMaker, std::nullopt);
    EXPECT_EQ(r.overriddenCameraModel, std::nullopt);
}

TEST(ResolvedFrameMetadataTest, TextOverridesWinWhenNotBlank)
{
    auto o = noOverrides();
    // Only white space counts as no correction. Other texts are trimmed before use, so " M6\n"
    // becomes "M6".
    o.maker = QStringLiteral("   ");
    o.cameraModel = QStringLiteral(" M6\n");
    o.location = QStringLiteral("\tPorto ");
    auto r = resolveFrameMetadata(o, photo());
    EXPECT_EQ(r.maker, QStringLiteral("FUJIFILM"));
    EXPECT_EQ(r.overriddenMaker, std::nullopt);
    EXPECT_EQ(r.cameraModel, QStringLiteral("M6"));
    EXPECT_EQ(r.overriddenCameraModel, QStringLiteral("M6"));
    EXPECT_EQ(r.location, QStringLiteral("Porto"));

    o.maker = QStringLiteral(" Leica ");
    EXPECT_EQ(resolveFrameMetadata(o, photo()).maker, QStringLiteral("Leica"));
    EXPECT_EQ(resolveFrameMetadata(o, photo()).overriddenMaker, QStringLiteral("Leica"));
    // A correction replaces a value the photo does not have.
    EXPECT_EQ(resolveFrameMetadata(o, PhotoMetadata{}).maker, QStringLiteral("Leica"));
}

TEST(ResolvedFrameMetadataTest, IsoOverridesArePositiveWholeNumbers)
{
    struct Row {
        const char* text;
        std::optional<qint64> expected; // none: the photo's 160
    };
    // Unlike the text fields, the number is not trimmed: "400 " is refused. The largest 64-bit
    // value is accepted and the next one up is not, as it would overflow. The last row spells 400
    // in Arabic-Indic digits, which are not accepted either. Each refused text falls back to the
    // photo's 160.
    for (const Row& row :
         {Row{"400", 400}, Row{"+400", 400}, Row{"9223372036854775807", 9223372036854775807LL}, Row{"-5", {}},
          Row{"0", {}}, Row{"400 ", {}}, Row{" 400", {}}, Row{"ISO 400", {}}, Row{"4e2", {}}, Row{"400.0", {}},
          Row{"", {}}, Row{"+", {}}, Row{"0x190", {}}, Row{"9223372036854775808", {}}, Row{"\u0664\u0660\u0660", {}}}) {
        auto o = noOverrides();
        o.iso = QString::fromUtf8(row.text);
        EXPECT_EQ(resolveFrameMetadata(o, photo()).iso, row.expected.value_or(160)) << row.text;
    }
}

TEST(ResolvedFrameMetadataTest, NumberOverridesAreFiniteDecimals)
{
    struct Row {
        const char* text;
        std::optional<double> expected; // none: the photo's value
    };
    // The format is the same in every locale: a decimal point is required, so "2,8" is refused.
    // Exponents and a missing digit on one side of the point are fine, as in "1e1", ".5" and "2.".
    // The text "1e400" is well formed but too large for a double, so it is refused along with the
    // spelled-out infinities and NaN.
    for (const Row& row :
         {Row{"2.8", 2.8}, Row{"50", 50},    Row{"1e1", 10},       Row{"+1.4", 1.4}, Row{".5", 0.5},   Row{"2.", 2},
          Row{"2,8", {}},  Row{"f/2.8", {}}, Row{" 2.8", {}},      Row{"2.8 ", {}},  Row{"2.8mm", {}}, Row{"nan", {}},
          Row{"NaN", {}},  Row{"inf", {}},   Row{"-infinity", {}}, Row{"0x1p3", {}}, Row{"1e400", {}}, Row{"", {}},
          Row{".", {}},    Row{"1e", {}},    Row{"--1", {}}}) {
        auto o = noOverrides();
        o.aperture = QString::fromUtf8(row.text);
        o.focalLength = QString::fromUtf8(row.text);
        auto r = resolveFrameMetadata(o, photo());
        // Aperture and focal length get the same text and must agree on whether it is valid; only
        // the fallback differs, 5.6 against 23.
        EXPECT_EQ(r.aperture, row.expected.value_or(5.6)) << row.text;
        EXPECT_EQ(r.focalLength, row.expected.value_or(23)) << row.text;
    }
}

TEST(ResolvedFrameMetadataTest, ShutterAndCaptureDate)
{
    auto o = noOverrides();
    o.shutter = QStringLiteral("  ");
    PhotoMetadata withoutShutter = photo();
    // With a blank override and no value in the photo, the shutter stays unset, and the exposure
    // text leaves that part out.
    withoutShutter.shutter.reset();
    auto r = resolveFrameMetadata(o, withoutShutter);
    EXPECT_EQ(r.shutter, std::nullopt);
    EXPECT_EQ(r.exposureText().contains(QStringLiteral("1/")), false);

    o.shutter = QStringLiteral(" 1/60 ");
    EXPECT_EQ(resolveFrameMetadata(o, photo()).shutter, QStringLiteral("1/60"));

    // A date cannot be blank like a text, so a separate flag decides. Until usesCustomCaptureDate
    // is true, 123 is ignored and the photo's date stays.
    o.captureDate = Date{123};
    EXPECT_EQ(resolveFrameMetadata(o, photo()).captureDate, Date{700000000});
    o.usesCustomCaptureDate = true;
    EXPECT_EQ(resolveFrameMetadata(o, photo()).captureDate, Date{123});
    EXPECT_EQ(resolveFrameMetadata(o, PhotoMetadata{}).captureDate, Date{123});
}

TEST(ResolvedFrameMetadataTest, ExposureTexts)
{
    // Must stay alive during the loop: the expected "1,200 mm" and "2.8" use English separators.
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Row {
        std::optional<qint64> iso;
        std::optional<double> focal, aperture;
        std::optional<QString> shutter;
        const char* expected;
    };
    // The parts come in a fixed order and missing ones are skipped together with their separator;
    // if all are missing, a fixed text takes their place. Decimals are cut to one place without a
    // trailing zero, so 2.04 gives "2". The ISO of -5 is printed as it is, because the
    // positive-number rule applies to reading overrides and not to formatting.
    for (const Row& row : {
             Row{200, 50, 2.8, QStringLiteral("1/250"), "ISO 200 · 50 mm · ƒ/2.8 · 1/250"},
             Row{{}, 35.5, {}, {}, "35.5 mm"},
             Row{{}, {}, 1.4, {}, "ƒ/1.4"},
             Row{{}, {}, {}, {}, "暂无曝光数据"},
             Row{-5, {}, {}, {}, "ISO -5"},
             Row{{}, 1200, 8, {}, "1,200 mm · ƒ/8"},
             Row{{}, 35.55, 2.04, {}, "35.5 mm · ƒ/2"},
         }) {
        ResolvedFrameMetadata r;
        r.iso = row.iso;
        r.focalLength = row.focal;
        r.aperture = row.aperture;
        r.shutter = row.shutter;
        EXPECT_EQ(r.exposureText(), QString::fromUtf8(row.expected));
    }
    // Created inside the lifetime of the English scope. Destruction runs in reverse order, so this
    // one restores English first and the outer one then restores the original default.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    ResolvedFrameMetadata r;
    r.aperture = 2.8;
    EXPECT_EQ(r.exposureText(), QStringLiteral("ƒ/2,8"));
}

TEST(ResolvedFrameMetadataTest, CameraText)
{
    struct Row {
        const char* maker;
        const char* model;
        const char* expected;
    };
    // The space appears only between two non-empty parts, so a lone maker or model has no stray
    // blank.
    for (const Row& row :
         {Row{"Leica", "", "Leica"}, Row{"", "", ""}, Row{"", "M6", "M6"}, Row{"Leica", "M6", "Leica M6"}}) {
        ResolvedFrameMetadata r;
        r.maker = QString::fromUtf8(row.maker);
        r.cameraModel = QString::fromUtf8(row.model);
        EXPECT_EQ(r.cameraText(), QString::fromUtf8(row.expected));
    }
}
