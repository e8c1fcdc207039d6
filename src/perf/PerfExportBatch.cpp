/*
 * Runs a real framing export over generated photos so that its cost can be measured.
 * preparePhotos() draws the missing JPEGs on a worker pool and returns their paths, which the
 * caller passes to start(). start() builds a Run with its own in-memory settings, photo library
 * and temporary output folder, then launches a FramingSession on it. The remaining methods read
 * progress from that Run, which stays in place until the next start() or the end of the batch
 * object.
 */
#include "perf/PerfExportBatch.h"

#include "appcore/AppPreferences.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/FolderExportPanels.h"
#include "framing/FramingRenderer.h"
#include "framing/FramingSession.h"
#include "framing/PhotoFileLibrary.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/imageio/ImageDestination.h"
#include "platform/tasks/AwaitJob.h"
#include "render/ExportFileWriter.h"
#include "render/ShareFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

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
    // Seeded from the index alone, so a given photo gets the same noise on each drawing while
    // different photos differ. The unsigned arithmetic wraps by definition.
    std::uint32_t noise = 2654435761u * std::uint32_t(index + 1);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += 4) {
            noise = noise * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so the grain runs from -16 to 15.
            const int grain = int(noise >> 27) - 16;
            // Halfway across photo 0 this is 20 + 0 + 100 plus grain, so 104 to 135. The clamp
            // matters near the ends, where a sum outside 0 to 255 would wrap around in the uchar.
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

// The photos as the session's library; a framed mark counts a written photo.
class BatchLibrary final : public framing::PhotoFileLibrary {
public:
    using PhotoFileLibrary::PhotoFileLibrary;

    QCoro::Task<void> markFramed(photo::PhotoAsset) override
    {
        ++written;
        co_return;
    }

    int written = 0;
};

} // namespace

// Everything one export needs, in an order that matters. Members are built from the top down: the
// folder before the panels that take its path, the defaults before the preferences and recipes
// that use them. They are destroyed in reverse, so this Run lets go of the session before the
// objects the session was given, and the folder goes last.
struct PerfExportBatch::Run {
    explicit Run(const QStringList& photos)
        : defaults(platform::UserDefaults::inMemory()),
          preferences(*defaults),
          recipes(*defaults),
          library(photos),
          panels(out.path())
    {}

    // QTemporaryDir deletes the folder and the exported files in it when the Run is destroyed.
    QTemporaryDir out{platform::AppPaths::privateTemporary() + QStringLiteral("/perf-export-XXXXXX")};
    std::unique_ptr<platform::UserDefaults> defaults;
    appcore::AppPreferences preferences;
    framemodel::FrameRecipeStore recipes;
    BatchLibrary library;
    framing::FolderExportPanels panels;
    std::shared_ptr<framing::FramingSession> session;
};

// Defaulted after Run is defined, because destroying the pointer to it needs the complete type.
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
            // Photos left from an earlier call are reused, so the drawing cost is paid once per
            // file. One failed photo makes the whole result empty, which start() refuses.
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
    // Replaces any earlier Run, which ends that Run's lifetime along with its output folder and
    // written count.
    m_run = std::make_unique<Run>(photos);
    // Leaves a Run without a session behind, which is why isRunning() and notice() test both
    // pointers.
    if (!m_run->out.isValid()) return false;
    framing::FramingRenderer& renderer = framing::StandardFramingRenderer::shared();
    m_run->session = framing::FramingSession::create(
        {m_run->library, m_run->preferences, m_run->recipes},
        {renderer,
         m_run->panels.panels(),
         render::ShareFileWriter::shared(),
         platform::Clock::system(),
         render::ExportFileWriter::standard()},
        m_run->library.ids(), m_run->library.ids().front());
    framemodel::FrameConfiguration configuration = m_run->session->configuration();
    configuration.preset = framemodel::FramePreset::info; // "strap"
    m_run->session->setConfiguration(configuration);
    framemodel::ExportConfiguration settings;
    settings.format = framemodel::ExportFormat::jpeg;
    settings.longEdge = 3840;
    settings.quality = 0.92;
    m_run->session->setExportSettings(settings);
    // Comes last, so the preset and the export settings are in place before the first photo is
    // exported.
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
