/*
 * Assembles the fixture photos from the sizes and image files of the fixture image code, then
 * keeps them for the life of the process. The metadata follows from the position and repeats on
 * each launch, while the ids are random and do not. The first call also draws any image still
 * lacking, so it costs far more than later ones.
 */
#include "library/store/UITestFixturePhotos.h"

#include "library/store/UITestFixtureImages.h"

#include <QUrl>

namespace borealith::library {

namespace {

std::vector<photo::PhotoAsset> makeFixturePhotos()
{
    const auto& sizes = uiTestFixtureSizes();
    auto files = makeUITestImageFiles(sizes);
    std::vector<photo::PhotoAsset> photos;
    photos.reserve(sizes.size());
    for (int n = 0; n < int(sizes.size()); ++n) {
        const int k = n + 1;
        const bool odd = k % 2 == 1;
        photo::PhotoAsset photo;
        photo.id = QUuid::createUuid();
        photo.filename = k == 1 ? QStringLiteral("UI-Test-01.ARW") : QString::asprintf("UI-Test-%02d.JPG", k);
        // A photo whose image could not be made stays in the list without a file URL, so positions
        // and count hold.
        if (files[std::size_t(n)]) photo.fileURL = QUrl::fromLocalFile(*files[std::size_t(n)]);
        // Only the first photo is presented as raw, although its URL leads to a generated PNG like
        // the others.
        photo.format = k == 1 ? photo::PhotoFormat::arw : photo::PhotoFormat::jpeg;
        photo.decodeState = k == 1 ? photo::RawDecodeState::systemDecoded : photo::RawDecodeState::standardImage;
        photo.metadataLoadState = photo::PhotoMetadataLoadState::loaded;

        photo::PhotoMetadata& m = photo.metadata;
        m.camera = odd ? QStringLiteral("Sony ILCE-7M4") : QStringLiteral("Fujifilm X-T5");
        m.cameraCode = odd ? QStringLiteral("ILCE-7M4") : QStringLiteral("X-T5");
        m.lens = odd ? QStringLiteral("FE 35mm F1.4 GM") : QStringLiteral("XF23mmF2 R WR");
        m.iso = 100 + 20 * k;
        m.aperture = k % 3 == 0 ? 5.6 : 4.0;
        m.shutter = odd ? QStringLiteral("1/250") : QStringLiteral("1/500");
        m.focalLength = odd ? 35.0 : 23.0;
        // Each photo is dated one day (86400 seconds) after the one before, so sorting by date has
        // no ties.
        m.captureDate = platform::Date::fromUnixSeconds(1784368920.0 + 86400.0 * k);
        if (k == 1) {
            m.location = QStringLiteral("镰仓高校前 · 神奈川");
            m.coordinate = photo::PhotoCoordinate{35.3067, 139.5008};
        }
        // These are the nominal sizes, not those of the file: the first photo says 1800 × 1200
        // while its PNG is 960 × 640.
        m.pixelWidth = sizes[std::size_t(n)].width();
        m.pixelHeight = sizes[std::size_t(n)].height();
        photos.push_back(std::move(photo));
    }
    return photos;
}

} // namespace

const std::vector<photo::PhotoAsset>& uiTestFixturePhotos()
{
    static const std::vector<photo::PhotoAsset> photos = makeFixturePhotos(); // thread-safe once-only
    return photos;
}

} // namespace borealith::library
