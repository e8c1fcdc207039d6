#include "perf/PerfFixturePhotos.h"

#include "imaging/PhotoThumbnailCache.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/launch/LaunchArguments.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstdint>

namespace borealith::perf {

namespace {

const QString kCountFlag = QString::fromLatin1(platform::launch::perfFixtureCount);
constexpr int kLongEdge = 2400;
constexpr int kDiscCount = 24;
constexpr int kJPEGQuality = 82;

// A whole decimal number with an optional sign, and nothing else; a number too long for any
// integer type is still a number, and far above the maximum.
std::optional<int> parseCount(const QString& text)
{
    qsizetype position = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) {
        negative = text[0] == QLatin1Char('-');
        position = 1;
    }
    if (position == text.size()) return std::nullopt;
    qint64 value = 0;
    for (; position < text.size(); ++position) {
        const char16_t c = text[position].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        if (value <= kMaxPerfFixtureCount) value = value * 10 + (c - u'0');
    }
    if (negative || value < 1) return std::nullopt;
    return int(std::min<qint64>(value, kMaxPerfFixtureCount));
}

// The fixtures' own random sequence: a 64-bit linear congruential generator seeded by the
// index, giving values 0.000 to 0.999 in steps of 0.001.
class FixtureRandom {
public:
    explicit FixtureRandom(int index) : m_state(std::uint64_t(std::int64_t(index)) * 2654435761ULL + 97ULL) {}
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double((m_state >> 33) % 1000) / 1000.0;
    }

private:
    std::uint64_t m_state;
};

// Red, green and blue, drawn in that order.
QColor nextColour(FixtureRandom& random)
{
    const double red = random.next();
    const double green = random.next();
    const double blue = random.next();
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

QImage drawFixture(int index)
{
    const QSize size = perfFixtureSize(index);
    const int w = size.width();
    const int h = size.height();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::black);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    FixtureRandom random(index);

    // Corner to corner: every pixel projects inside the gradient's end points, so how it would
    // spread beyond them never shows.
    QLinearGradient background(QPointF(0, 0), QPointF(w, h));
    background.setColorAt(0, nextColour(random));
    background.setColorAt(1, nextColour(random));
    painter.fillRect(QRectF(0, 0, w, h), background);

    const double shortEdge = std::min(w, h);
    for (int disc = 0; disc < kDiscCount; ++disc) {
        QColor fill = nextColour(random);
        fill.setAlphaF(float(0.35 + 0.4 * random.next()));
        const double diameter = (0.05 + 0.3 * random.next()) * shortEdge;
        const double x = random.next() * w;
        const double yFromBottom = random.next() * h;
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(x, h - yFromBottom - diameter, diameter, diameter));
    }
    return image;
}

QString fixtureFileName(int number)
{
    return QString::asprintf("perf-%05d.jpg", number);
}

platform::Date fixtureCaptureDate(int index)
{
    static const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    return platform::Date::fromQDateTime(start.addSecs(qint64(index) * 3600));
}

photo::PhotoAsset fixtureRecord(int index, const QString& path)
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = QFileInfo(path).fileName();
    photo.fileURL = QUrl::fromLocalFile(path);
    photo.format = photo::PhotoFormat::jpeg;
    photo.metadata = perfFixtureMetadata(index);
    photo.decodeState = photo::RawDecodeState::standardImage;
    photo.metadataLoadState = photo::PhotoMetadataLoadState::loaded;
    return photo;
}

// Draws the fixtures of `indices` to their paths on every core, each file written atomically.
void drawFixtures(const std::vector<int>& indices, const QStringList& paths)
{
    if (indices.empty()) return;
    // A pool of our own: the shared one may have threads held by long-lived work.
    QThreadPool pool;
    QtConcurrent::blockingMap(&pool, indices, [&paths](int index) { writePerfFixtureJPEG(index, paths[index]); });
}

// A whole set is drawn in a temporary folder beside its place and moved there when every file
// is written, so a run stopped half way never leaves a fixture folder that later runs would take
// as complete. Folders left by such a run are removed first.
void generateFixtureFolder(int count, const QString& folder)
{
    const QFileInfo target(folder);
    const QString partialPrefix = target.fileName() + QStringLiteral(".partial-");
    QDir parent(target.path());
    parent.mkpath(QStringLiteral("."));
    for (const QString& leftover :
         parent.entryList({partialPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(parent.filePath(leftover)).removeRecursively();

    QTemporaryDir partial(parent.filePath(partialPrefix + QStringLiteral("XXXXXX")));
    if (!partial.isValid()) return;
    QStringList paths;
    std::vector<int> indices;
    for (int index = 0; index < count; ++index) {
        paths << partial.filePath(fixtureFileName(index + 1));
        indices.push_back(index);
    }
    drawFixtures(indices, paths);
    if (QDir().rename(partial.path(), folder)) partial.setAutoRemove(false);
}

} // namespace

std::optional<int> perfFixtureCount(const QStringList& launchArguments)
{
    const qsizetype flag = launchArguments.indexOf(kCountFlag);
    if (flag < 0 || flag + 1 >= launchArguments.size()) return std::nullopt;
    return parseCount(launchArguments[flag + 1]);
}

QString perfFixtureDirectory(int count)
{
    return platform::AppPaths::caches() + QStringLiteral("/PerfFixture-v1-") + QString::number(count);
}

QSize perfFixtureSize(int index)
{
    struct Ratio {
        int width;
        int height;
    };
    static constexpr Ratio ratios[10] = {{3, 2}, {2, 3}, {4, 3},  {3, 4}, {16, 9},
                                         {1, 1}, {5, 4}, {9, 16}, {3, 2}, {21, 9}};
    const Ratio ratio = ratios[((index % 10) + 10) % 10];
    if (ratio.width < ratio.height) return {ratio.width * kLongEdge / ratio.height, kLongEdge};
    return {kLongEdge, ratio.height * kLongEdge / ratio.width};
}

photo::PhotoMetadata perfFixtureMetadata(int index)
{
    const bool even = index % 2 == 0;
    const QSize size = perfFixtureSize(index);
    photo::PhotoMetadata metadata;
    metadata.camera = even ? QStringLiteral("Fujifilm X-T5") : QStringLiteral("Sony ILCE-7M4");
    metadata.cameraCode = even ? QStringLiteral("X-T5") : QStringLiteral("ILCE-7M4");
    metadata.lens = even ? QStringLiteral("XF23mmF2 R WR") : QStringLiteral("FE 35mm F1.4 GM");
    metadata.shutter = even ? QStringLiteral("1/500") : QStringLiteral("1/125");
    metadata.focalLength = even ? 23.0 : 35.0;
    metadata.iso = qint64(((index % 32) + 32) % 32) * 50 + 100;
    metadata.aperture = index % 3 == 0 ? 5.6 : 2.8;
    metadata.captureDate = fixtureCaptureDate(index);
    metadata.pixelWidth = size.width();
    metadata.pixelHeight = size.height();
    return metadata;
}

void writePerfFixtureJPEG(int index, const QString& path)
{
    const QImage image = drawFixture(index);
    if (image.isNull()) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJPEGQuality);
    if (!writer.write(image)) return;
    // Atomic, so a run stopped mid-write never leaves a broken fixture that later runs would reuse.
    platform::files::writeRegenerableFile(path, bytes);
}

std::vector<photo::PhotoAsset> makePerfFixturePhotos(int count)
{
    count = std::max(count, 0);
    const QString folder = perfFixtureDirectory(count);
    QStringList paths;
    paths.reserve(count);
    for (int index = 0; index < count; ++index) paths << folder + QLatin1Char('/') + fixtureFileName(index + 1);

    if (QFileInfo(folder).isDir()) {
        std::vector<int> missing;
        for (int index = 0; index < count; ++index)
            if (!QFileInfo::exists(paths[index])) missing.push_back(index);
        drawFixtures(missing, paths);
    } else {
        generateFixtureFolder(count, folder);
    }

    std::vector<photo::PhotoAsset> photos;
    photos.reserve(std::size_t(count));
    for (int index = 0; index < count; ++index) photos.push_back(fixtureRecord(index, paths[index]));
    return photos;
}

void removeThumbnailCacheDirectory()
{
    QDir(imaging::PhotoThumbnailCache::defaultRootFolder()).removeRecursively();
}

} // namespace borealith::perf
