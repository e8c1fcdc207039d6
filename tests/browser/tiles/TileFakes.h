#pragma once

// A thumbnail source that answers when the test says so, a test clock, and photos and passes
// for tile and renderer tests.

#include "browser/tiles/TileCounters.h"
#include "browser/tiles/TileHost.h"
#include "browser/tiles/TileImageSource.h"
#include "imaging/OneShot.h"
#include "support/TestClock.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace borealith::testing {

class FakeTileThumbnails final : public browser::TileImageSource {
public:
    struct Request {
        QUuid photo;
        int tier = 0;
        imaging::PhotoImageLoadPriority priority{};
        platform::CancellationToken token;
        imaging::OneShot<std::optional<QImage>> reply;
    };

    // Answers every request at once with an image of the tier's size.
    bool answersAtOnce = false;
    std::vector<Request> requests;

    ~FakeTileThumbnails() override
    {
        for (Request& request : requests) request.reply.resolve(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }

    QCoro::Task<std::optional<QImage>> thumbnail(photo::PhotoAsset photo, int pixelSize,
                                                 imaging::PhotoImageLoadPriority priority,
                                                 platform::CancellationToken token) override
    {
        imaging::OneShot<std::optional<QImage>> reply;
        requests.push_back({photo.id, pixelSize, priority, token, reply});
        if (answersAtOnce) reply.resolve(image(pixelSize));
        co_return co_await reply;
    }

    static QImage image(int tier)
    {
        QImage picture(tier, tier * 2 / 3, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    }

    // Answers request `index` with an image of its tier (or nothing), then lets the tile apply it.
    void answer(std::size_t index, bool withImage = true)
    {
        requests.at(index).reply.resolve(withImage ? std::optional(image(requests[index].tier)) : std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }
    void answerAll(bool withImage = true)
    {
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (!requests[i].reply.isDone()) answer(i, withImage);
    }
    // Requests not cancelled and not answered.
    std::vector<const Request*> running() const
    {
        std::vector<const Request*> list;
        for (const Request& request : requests)
            if (!request.token.isCancelled() && !request.reply.isDone()) list.push_back(&request);
        return list;
    }
};

struct TileWorld {
    FakeTileThumbnails thumbnails;
    borealith::testing::TestClock clock;
    browser::TileCounters counters;
    bool reduceMotion = false;
    // Face drawings the tiles asked for; the test runs them (or the worker pool when unset).
    std::vector<std::function<void()>> faceDrawings;
    bool queuesFaceDrawings = false;

    // Runs the queued face drawings and lets their results land.
    void drawFaces()
    {
        for (auto& drawing : std::exchange(faceDrawings, {})) drawing();
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }

    browser::TileEnvironment environment()
    {
        browser::TileEnvironment environment;
        environment.images = &thumbnails;
        environment.clock = &clock;
        environment.counters = &counters;
        environment.reducesMotion = [this] { return reduceMotion; };
        if (queuesFaceDrawings)
            environment.drawFaces = [this](std::function<void()> drawing) {
                faceDrawings.push_back(std::move(drawing));
            };
        return environment;
    }
};

inline photo::PhotoAsset tilePhoto(int number, bool favorite = false)
{
    photo::PhotoAsset photo;
    photo.id = QUuid(QString("00000000-0000-0000-0000-%1").arg(number, 12, 10, QChar('0')));
    photo.filename = QString("P%1.jpg").arg(number);
    photo.fileURL = QUrl::fromLocalFile(QString("/photos/P%1.jpg").arg(number));
    photo.format = photo::PhotoFormat::jpeg;
    photo.isFavorite = favorite;
    photo.metadata.pixelWidth = 4000;
    photo.metadata.pixelHeight = 3000;
    return photo;
}

inline std::shared_ptr<const std::vector<photo::PhotoAsset>> tilePhotos(int count)
{
    auto photos = std::make_shared<std::vector<photo::PhotoAsset>>();
    for (int i = 0; i < count; ++i) photos->push_back(tilePhoto(i));
    return photos;
}

// One placement per photo in `indexes`, in a column of 100-point squares 10 points apart.
inline browser::TilePlacement columnPlacement(int index, double side = 100)
{
    return {QString::number(index), index, QRectF(0, index * (side + 10), side, side)};
}

} // namespace borealith::testing
