/*
 * Tests the sequence preview from the cropped card images up to the rendered view and its
 * accessibility labels. The card tests that need a cache go through cardsFor(), which puts it
 * behind a shared pointer, so what one call of cards() stores is there for the next call to reuse
 * or replace. The view tests fill a SequenceCompositionView directly and draw or lay out its body
 * at a given size.
 */
#include "composition/SequenceCompositionView.h"

#include "view/AccessibleElements.h"
#include "view/Layout.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::composition;
using framemodel::SequenceConfiguration;

namespace {

QImage photoImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

SequencePreviewCards cardsFor(const QImage& image, SequenceConfiguration sequence = {})
{
    SequencePreviewCards cards;
    cards.image = image;
    cards.photo.id = QUuid::createUuid();
    cards.sequence = sequence;
    if (!image.isNull()) cards.geometry.emplace(QSizeF(image.size()), sequence, 1200);
    // The pointer is set but the optional in it is empty until cards() fills it. Copies of the
    // struct share this one slot.
    cards.cropCache = std::make_shared<std::optional<SequencePreviewCropCache>>();
    return cards;
}

TEST(SequencePreviewCardsTest, CropsFollowTheGeometry)
{
    const QImage image = photoImage({3000, 1000});
    SequenceConfiguration sequence;
    const framemodel::SequenceGeometry geometry(QSizeF(image.size()), sequence, 1200);
    const auto crops = buildCropCache(image, geometry);
    ASSERT_EQ(int(crops.size()), sequence.cardCount());
    for (const auto& [index, crop] : crops) EXPECT_EQ(crop.size(), geometry.sourceRect(index)->size());
    // Without an image or a geometry there is nothing to cut, and the result is empty, not a
    // failure.
    EXPECT_TRUE(buildCropCache(QImage(), geometry).empty());
    EXPECT_TRUE(buildCropCache(image, std::nullopt).empty());
}

TEST(SequencePreviewCardsTest, CropsAreCutOncePerKey)
{
    const QImage image = photoImage({3000, 1000});
    auto cards = cardsFor(image);
    cards.cards();
    ASSERT_TRUE(*cards.cropCache);
    // QImage gives newly created images their own cacheKey while plain copies keep it, so an equal
    // key means the crop was not cut again.
    const qint64 firstCrop = (*cards.cropCache)->images.at(0).cacheKey();

    cards.sequence.captions[0] = QStringLiteral("Morning"); // not in the key: crops reused
    cards.cards();
    EXPECT_EQ((*cards.cropCache)->images.at(0).cacheKey(), firstCrop);

    cards.image = photoImage({3000, 1000}); // same pixels, another decoded image: recut
    cards.cards();
    EXPECT_NE((*cards.cropCache)->images.at(0).cacheKey(), firstCrop);
}

TEST(SequencePreviewCardsTest, KeyDiffersByEachField)
{
    const auto base = cardsFor(photoImage({3000, 1000}));
    EXPECT_EQ(base.cacheKey(), base.cacheKey());
    auto other = base;
    other.photo.sourceModifiedAt = platform::Date(100);
    EXPECT_NE(other.cacheKey(), base.cacheKey());
    // Starting again from base keeps the changes apart; otherwise the difference made before would
    // hide a field missing from the key.
    other = base;
    other.sequence.fitMode = framemodel::SequenceFitMode::fullImage;
    EXPECT_NE(other.cacheKey(), base.cacheKey());
    other = base;
    other.sequence.frameMode = framemodel::SequenceFrameMode::independent;
    EXPECT_NE(other.cacheKey(), base.cacheKey());
    other = base;
    other.image = QImage();
    EXPECT_NE(other.cacheKey(), base.cacheKey());
}

TEST(SequencePreviewCardsTest, CardsWithoutMetadataHideEverySwitch)
{
    auto cards = cardsFor(photoImage({3000, 1000}));
    // A position and a fill setting in the frame must not reach the cards: each card fits its
    // photo and has no position.
    cards.frame.photoPosition = framemodel::FramePhotoPosition{0.5, 0.5};
    cards.frame.fitsPhoto = false;
    cards.sequence.outputMode = framemodel::SequenceOutputMode::sequence;
    cards.sequence.metadataPlacement = framemodel::SequenceMetadataPlacement::last;
    for (int i = 0; i < cards.sequence.cardCount(); ++i) {
        const auto configuration = cards.cardConfiguration(i);
        EXPECT_TRUE(configuration.fitsPhoto);
        EXPECT_FALSE(configuration.photoPosition);
        // The expected value comes from the sequence itself, so this ties both switches to
        // showsMetadata() and does not test which cards that picks.
        EXPECT_EQ(configuration.showsExposure, cards.sequence.showsMetadata(i)) << i;
        EXPECT_EQ(configuration.showsCameraMaker, cards.sequence.showsMetadata(i)) << i;
    }
}

TEST(SequenceCompositionViewTest, RendersBothModesAtOddSizes)
{
    for (auto mode : {framemodel::SequenceFrameMode::continuous, framemodel::SequenceFrameMode::independent}) {
        SequenceCompositionView view;
        view.image = photoImage({3000, 1000});
        view.sequence.frameMode = mode;
        view.sequence.captions[1] = QStringLiteral("Harbour");
        for (QSizeF size : {QSizeF(900, 400), QSizeF(1, 1), QSizeF(0, 0)}) {
            const QImage rendered = view::renderImage(view.body(), size);
            // For the empty size it is enough that rendering returns; nothing is asked of the
            // image it gives.
            if (!size.isEmpty()) {
                EXPECT_EQ(rendered.size(), size.toSize());
            }
        }
    }
}

} // namespace

// The previews name themselves in the language their owner gives, never the process's own: the
// sequence, each of its cards and the framed photo inside a card.
TEST(SequenceCompositionViewTest, LabelsAreInTheOwnersLanguage)
{
    SequenceCompositionView view;
    view.image = photoImage({3000, 1000});
    view.photo.filename = QStringLiteral("a.jpg");
    view.sequence.frameMode = framemodel::SequenceFrameMode::independent;
    // Both runs use the same view and change only its language, so the labels can differ for no
    // other reason.
    const auto labels = [&view](borealith::l10n::AppLanguage language) {
        view.language = language;
        QStringList found;
        for (const auto& element : view::accessibleElements(view::layout(view.body(), QSizeF(900, 300))))
            found << element.label;
        return found;
    };
    const QStringList english = labels(borealith::l10n::AppLanguage::english);
    ASSERT_FALSE(english.isEmpty());
    // The sequence comes before its cards in the list. Only the start of its label is compared,
    // while the label of the first card must match in full.
    EXPECT_TRUE(english.first().startsWith("Sequence preview")) << english.first().toStdString();
    EXPECT_TRUE(english.contains("Card 1")) << english.join(" | ").toStdString();
    const QStringList chinese = labels(borealith::l10n::AppLanguage::simplifiedChinese);
    EXPECT_TRUE(chinese.first().startsWith("连续图组预览")) << chinese.first().toStdString();
    EXPECT_TRUE(chinese.contains("第 1 张")) << chinese.join(" | ").toStdString();
}
