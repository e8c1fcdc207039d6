#pragma once

// Photos for the browsers' screenshot tests: generated ones of ten aspect ratios, each one
// colour, or the photos of a folder (BOREALITH_GRID_PHOTOS).

#include "browser/tiles/TileFakes.h"
#include "browser/tiles/TileHost.h"
#include "support/TestClock.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include <vector>

namespace borealith::testing {

// The standard tiles on a clock of the test's: their fades and settle passes run when it moves.
inline browser::TileEnvironment tilesOn(platform::Clock& clock)
{
    browser::TileEnvironment tiles = browser::TileEnvironment::standard();
    tiles.clock = &clock;
    return tiles;
}

// Moves the clock past the fades, hover and settle pass the last change started, firing them.
inline void runAnimationsToTheirEnd(borealith::testing::TestClock& clock)
{
    QCoreApplication::processEvents();
    clock.advance(platform::seconds(std::max(browser::TileLayer::fadeSeconds, browser::TileHost::settleSeconds) + 0.1));
}

// Whether every live tile in `visible` shows its photo (its face is drawn off the main thread)
// with no load in flight (a settle pass that raises a tier starts one), none fading or scaling.
inline bool tilesAtRest(const browser::TileHost& host, const QRectF& visible, platform::Clock::TimePoint now)
{
    int wanted = 0;
    for (browser::TileLayer* tile : host.liveTiles()) {
        if (!tile->frame().intersects(visible)) continue;
        ++wanted;
        if (tile->loadedTier() <= 0 || tile->requestedTier() != 0 || !tile->latestFace() || tile->isAnimating(now))
            return false;
    }
    return wanted > 0;
}

inline QColor colourOf(int index)
{
    return QColor::fromHsv((index * 47) % 360, 200, 220);
}

// Photos of ten aspect ratios, each one colour.
inline std::vector<photo::PhotoAsset> generatedPhotos(const QString& folder, int count)
{
    const QSize sizes[] = {{900, 600}, {600, 900}, {800, 600},  {600, 800}, {700, 700},
                           {960, 540}, {540, 960}, {1050, 450}, {560, 700}, {700, 560}};
    std::vector<photo::PhotoAsset> photos;
    for (int i = 0; i < count; ++i) {
        const QSize size = sizes[i % 10];
        QImage image(size, QImage::Format_RGB32);
        image.fill(colourOf(i));
        const QString path = QDir(folder).filePath(QString("IMG_%1.jpg").arg(i, 4, 10, QChar('0')));
        image.save(path, "JPEG", 90);
        photo::PhotoAsset photo = tilePhoto(i);
        photo.fileURL = QUrl::fromLocalFile(path);
        photo.filename = QFileInfo(path).fileName();
        photo.metadata.pixelWidth = size.width();
        photo.metadata.pixelHeight = size.height();
        photos.push_back(photo);
    }
    return photos;
}

inline std::vector<photo::PhotoAsset> photosIn(const QString& folder)
{
    std::vector<photo::PhotoAsset> photos;
    QStringList names = QDir(folder).entryList({"*.jpg", "*.jpeg", "*.png"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        photo::PhotoAsset photo = tilePhoto(int(photos.size()));
        const QString path = QDir(folder).filePath(name);
        photo.fileURL = QUrl::fromLocalFile(path);
        photo.filename = name;
        const QSize size = QImageReader(path).size();
        photo.metadata.pixelWidth = size.width();
        photo.metadata.pixelHeight = size.height();
        photo.isFavorite = photos.size() % 7 == 3;
        photos.push_back(photo);
    }
    return photos;
}

// The photos of BOREALITH_GRID_PHOTOS, else `count` generated into `folder`.
inline std::vector<photo::PhotoAsset> screenshotPhotos(const QString& folder, int count)
{
    const QString given = qEnvironmentVariable("BOREALITH_GRID_PHOTOS");
    return given.isEmpty() ? generatedPhotos(folder, count) : photosIn(given);
}

} // namespace borealith::testing
