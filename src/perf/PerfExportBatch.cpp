#include "perf/PerfExportBatch.h"

#include "appcore/AppPreferences.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/FramingLibrary.h"
#include "framing/FramingRenderer.h"
#include "framing/FramingSession.h"
#include "library/PhotoMetadataReader.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/imageio/ImageDestination.h"
#include "platform/tasks/AwaitJob.h"
#include "render/BatchExportDirectoryChooser.h"
#include "render/ExportFileWriter.h"
#include "render/ExportFileWriting.h"
#include "render/ShareFileWriter.h"
#include "render/SharePresenter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <map>

namespace borealith::perf {

namespace {

QString photoFolder(int count)
{
    return platform::AppPaths::caches() + QStringLiteral("/PerfExport-v1-") + QString::number(count);
}

// A smooth colour field under fine noise, so the JPEG costs what a real photo's does to decode.
bool drawPhoto(int index, const QString& path)
{
    QImage image(kPerfExportPhotoSize, QImage::Format_RGBX8888);
    if (image.isNull()) return false;
    std::uint32_t noise = 2654435761u * std::uint32_t(index + 1);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += 4) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 27) - 16;
            pixel[0] = uchar(std::clamp(20 + index * 3 + x * 200 / width + grain, 0, 255));
            pixel[1] = uchar(std::clamp(40 + y * 180 / height + grain, 0, 255));
            pixel[2] = uchar(std::clamp(60 + (x + y) * 120 / (width + height) - grain, 0, 255));
            pixel[3] = 255;
        }
    }
    try {
        platform::imageio::ImageDestinationRequest request;
        request.image = image;
        request.quality = 0.92;
        return platform::files::writeAtomically(path, platform::imageio::encodeImage(request));
    } catch (const platform::imageio::ImageDestinationError&) {
        return false;
    }
}

// The photos as the session's library: metadata read on a worker when the export asks for it.
class BatchLibrary final : public framing::FramingLibrary {
public:
    explicit BatchLibrary(const QStringList& paths)
    {
        for (const QString& path : paths) {
            photo::PhotoAsset photo;
            photo.id = QUuid::createUuid();
            photo.filename = QFileInfo(path).fileName();
            photo.fileURL = QUrl::fromLocalFile(path);
            m_photos[photo.id] = photo;
            ids.append(photo.id);
        }
    }

    std::optional<photo::PhotoAsset> photo(const QUuid& id) const override
    {
        auto it = m_photos.find(id);
        return it == m_photos.end() ? std::nullopt : std::optional(it->second);
    }

    QCoro::Task<void> loadMetadata(QUuid id) override
    {
        const QString path = m_photos.at(id).filePath();
        auto read = [path] { return library::PhotoMetadataReader::readAsset(path); };
        photo::PhotoAsset photo = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), read);
        photo.id = id;
        m_photos[id] = photo;
    }

    QCoro::Task<void> markFramed(photo::PhotoAsset) override
    {
        ++written;
        co_return;
    }

    QList<QUuid> ids;
    int written = 0;

private:
    std::map<QUuid, photo::PhotoAsset> m_photos;
};

// Every panel answers with the batch's own folder.
class BatchPanels final : public render::BatchExportDirectoryChooser,
                          public framing::ExportSavePanel,
                          public render::SharePicker,
                          public framing::FileRevealer {
public:
    explicit BatchPanels(QString out) : m_out(std::move(out)) {}
    std::optional<QString> chooseDirectory(const QString&, const QString&) override { return m_out; }
    std::optional<QString> chooseSaveFile(const QString& filename, const QString&, const render::ExportTargetRules&) override
    {
        return render::uniqueExportPath(filename, m_out);
    }
    bool show(std::shared_ptr<render::ShareSession>) override { return false; }
    QString reveal(const QString&) override { return {}; }

private:
    QString m_out;
};

} // namespace

struct PerfExportBatch::Run {
    explicit Run(const QStringList& photos)
        : defaults(platform::UserDefaults::inMemory()),
          preferences(*defaults),
          recipes(*defaults),
          library(photos),
          panels(out.path())
    {}

    QTemporaryDir out{platform::AppPaths::privateTemporary() + QStringLiteral("/perf-export-XXXXXX")};
    std::unique_ptr<platform::UserDefaults> defaults;
    appcore::AppPreferences preferences;
    framemodel::FrameRecipeStore recipes;
    BatchLibrary library;
    BatchPanels panels;
    std::shared_ptr<framing::FramingSession> session;
};

PerfExportBatch::PerfExportBatch() = default;
PerfExportBatch::~PerfExportBatch() = default;

QCoro::Task<QStringList> PerfExportBatch::preparePhotos(int count)
{
    auto draw = [count]() -> QStringList {
        const QString folder = photoFolder(count);
        if (!QDir().mkpath(folder)) return {};
        QStringList paths;
        for (int index = 0; index < count; ++index) {
            const QString path = QDir(folder).filePath(QStringLiteral("export-%1.jpg").arg(index + 1, 2, 10, QLatin1Char('0')));
            if (!QFileInfo::exists(path) && !drawPhoto(index, path)) return {};
            paths << path;
        }
        return paths;
    };
    QStringList paths = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), draw);
    co_return paths;
}

bool PerfExportBatch::start(const QStringList& photos)
{
    if (photos.isEmpty()) return false;
    m_run = std::make_unique<Run>(photos);
    if (!m_run->out.isValid()) return false;
    framing::FramingRenderer& renderer = framing::StandardFramingRenderer::shared();
    m_run->session = framing::FramingSession::create(
        {m_run->library, m_run->preferences, m_run->recipes},
        {renderer,
         {m_run->panels, m_run->panels, m_run->panels, m_run->panels},
         render::ShareFileWriter::shared(),
         platform::Clock::system(),
         render::ExportFileWriter::standard()},
        m_run->library.ids, m_run->library.ids.front());
    framemodel::FrameConfiguration configuration = m_run->session->configuration();
    configuration.preset = framemodel::FramePreset::info; // "strap"
    m_run->session->setConfiguration(configuration);
    framemodel::ExportConfiguration settings;
    settings.format = framemodel::ExportFormat::jpeg;
    settings.longEdge = 3840;
    settings.quality = 0.92;
    m_run->session->setExportSettings(settings);
    m_run->session->startExport(false);
    return true;
}

bool PerfExportBatch::isRunning() const
{
    return m_run && m_run->session && m_run->session->isExporting();
}

int PerfExportBatch::writtenPhotos() const
{
    return m_run ? m_run->library.written : 0;
}

QString PerfExportBatch::notice() const
{
    return m_run && m_run->session ? m_run->session->notice().value_or(QString()) : QString();
}

} // namespace borealith::perf
