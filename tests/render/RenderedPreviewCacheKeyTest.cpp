/*
 * Pins which parts of a RenderPlan go into the preview cache key and how they are written. A plan
 * becomes a key, the key becomes a canonical text of 13 fields, and the file stem is 64 lowercase
 * hex digits that stay equal when the text does.
 */
#include "render/RenderedPreviewCacheKey.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

RenderPlan samplePlan()
{
    RenderPlan plan;
    plan.photoIdentity = "file:/photos/a.jpg";
    plan.sourceRevision = "0";
    plan.presetID = plan.templateID = "just_frame";
    plan.optionsFingerprint = QString(64, 'a');
    plan.canvasSize = {336, 224};
    plan.output = {RenderPlanOutputKind::draft, "JPEG", 0.92, "removeLocation"};
    return plan;
}

TEST(RenderedPreviewCacheKey, CanonicalTextAndStem)
{
    const RenderedPreviewCacheKey key = RenderedPreviewCacheKey::fromPlan(samplePlan());
    // The separator is a control character, so slashes, colons and dots in a photo identity do not
    // split a field.
    const QStringList parts = key.canonicalText().split(QChar(0x1F));
    ASSERT_EQ(parts.size(), 13);
    EXPECT_EQ(parts[2], "1");
    EXPECT_EQ(parts[3], "1");
    EXPECT_EQ(parts[7], "336");
    EXPECT_EQ(parts[8], "224");
    EXPECT_EQ(parts[9], "1.0000");
    EXPECT_EQ(parts[10], "sRGB");
    EXPECT_EQ(parts[11], "draft");
    EXPECT_EQ(parts[12], "JPEG");
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(key.fileStem()).hasMatch());
}

// 1.00001 is written as 1.0000 and shares a key with 1, while 1.001 is written as 1.0010 and gets
// its own. Equality and hash have to follow the written form together.
TEST(RenderedPreviewCacheKey, ScaleIsWrittenWithFourDecimals)
{
    RenderPlan a = samplePlan(), b = samplePlan(), c = samplePlan();
    b.scale = 1.00001;
    c.scale = 1.001;
    EXPECT_EQ(RenderedPreviewCacheKey::fromPlan(a), RenderedPreviewCacheKey::fromPlan(b));
    EXPECT_EQ(qHash(RenderedPreviewCacheKey::fromPlan(a)), qHash(RenderedPreviewCacheKey::fromPlan(b)));
    EXPECT_NE(RenderedPreviewCacheKey::fromPlan(a), RenderedPreviewCacheKey::fromPlan(c));
}

TEST(RenderedPreviewCacheKey, FieldsOutsideTheKeyDoNotCount)
{
    RenderPlan a = samplePlan(), b = samplePlan();
    b.localeIdentifier = "zh_CN";
    b.textBlocks = {RenderPlanTextBlock{"x"}};
    // Quality is not a field of its own here. optionsFingerprint covers it, and this sample holds
    // that string fixed.
    b.output.quality = 0.5;
    const auto ka = RenderedPreviewCacheKey::fromPlan(a), kb = RenderedPreviewCacheKey::fromPlan(b);
    EXPECT_EQ(ka, kb);
    EXPECT_EQ(ka.canonicalText(), kb.canonicalText());
    EXPECT_EQ(ka.fileStem(), kb.fileStem());
    b.canvasSize = {337, 224};
    EXPECT_NE(RenderedPreviewCacheKey::fromPlan(b).fileStem(), ka.fileStem());
}

} // namespace
} // namespace borealith::render
