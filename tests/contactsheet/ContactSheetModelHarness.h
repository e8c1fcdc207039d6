#pragma once

// A contact-sheet window's model over a library of made-up photos: the image loader decodes
// nothing but draws a picture for each file name ("tall" names give upright pictures, "gone"
// names give nothing), caches go to a temporary folder, and the dialogs are fakes.

#include "contactsheet/ContactSheetModel.h"
#include "imaging/PhotoImageLoader.h"
#include "library/PhotoLibraryStore.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/memorypressure/MemoryPressureSource.h"
#include "support/TestClock.h"

#include "ContactSheetExportFakes.h"
#include "ContactSheetFixtures.h"
#include "support/TempFolder.h"

#include <atomic>
#include <memory>

namespace borealith::testing {

struct ContactSheetModelHarness {
    TempFolder cacheFolder;
    imaging::CacheCostLedger thumbnailLedger{QStringLiteral("Thumbnails-test")};
    imaging::PhotoThumbnailCache thumbnails{thumbnailLedger, cacheFolder.file("Thumbnails")};
    platform::MemoryPressureSource pressure;
    imaging::CacheCostLedger previewLedger{QStringLiteral("previews-test")};
    imaging::PhotoPreviewCache previews{previewLedger, 6, imaging::PhotoPreviewCache::defaultCostLimit, pressure};
    std::shared_ptr<std::atomic<int>> decodes = std::make_shared<std::atomic<int>>(0); // pictures drawn
    imaging::PhotoImageLoader loader{thumbnails, previews, platform::Clock::system(), drawingDecoders(decodes)};
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    borealith::testing::TestClock clock;
    FakeExportPanels panels;
    std::unique_ptr<library::PhotoLibraryStore> library;
    std::unique_ptr<contactsheet::ContactSheetModel> model;
    int closes = 0;

    static imaging::PhotoImageLoader::Decoders drawingDecoders(std::shared_ptr<std::atomic<int>> count)
    {
        auto draw = [count](const QString& path, int size, const std::function<bool()>&) -> std::optional<QImage> {
            if (path.contains(QLatin1String("gone"))) return std::nullopt;
            ++*count;
            const bool tall = path.contains(QLatin1String("tall"));
            QImage image(tall ? size * 2 / 3 : size, tall ? size : size * 2 / 3, QImage::Format_RGB32);
            image.fill(QColor(200, 60, 40));
            return image;
        };
        return {draw, [](const QString&, int, const std::function<bool()>&) { return std::optional<QImage>(); }};
    }

    // `photos` become the library's shown photos, each with a file of its name; the window
    // opens on `ids` (all the photos' ids when none are given).
    void open(std::vector<photo::PhotoAsset> photos, std::optional<QList<QUuid>> ids = std::nullopt)
    {
        const QList<QUuid> shown = makeLibrary(std::move(photos));
        contactsheet::ContactSheetServices services{*library, loader, *defaults, l10n::AppLanguage::simplifiedChinese,
                                                    &clock};
        model = std::make_unique<contactsheet::ContactSheetModel>(ids.value_or(shown), services, [this] { ++closes; });
        model->setExportPanels(&panels);
        model->start();
    }

    // The library showing `photos`; their ids in order.
    QList<QUuid> makeLibrary(std::vector<photo::PhotoAsset> photos)
    {
        QList<QUuid> ids;
        for (photo::PhotoAsset& photo : photos) {
            photo.fileURL = QUrl::fromLocalFile(QStringLiteral("/photos/") + photo.filename);
            ids.append(photo.id);
        }
        library =
            std::make_unique<library::PhotoLibraryStore>(std::move(photos), *defaults, library::LibraryServices{});
        return ids;
    }

    static std::vector<photo::PhotoAsset> roll(int count, const QString& camera = QStringLiteral("Nikon Z6"))
    {
        std::vector<photo::PhotoAsset> photos;
        for (int i = 0; i < count; ++i)
            photos.push_back(sheetPhoto(QStringLiteral("IMG_%1.jpg").arg(i + 1), camera, std::nullopt, "Z6"));
        return photos;
    }
};

} // namespace borealith::testing
