#pragma once

// The pixels a framing session asks for: the preview of the photo on the stage, the three
// export renders (framed photo, sequence cards, magazine cover) and the native-resolution
// measurement. The app uses StandardFramingRenderer; tests answer with their own.
//
// Renders throw render::FrameRenderError, or platform::CancellationError once `token` is
// cancelled. Call from the main thread.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"
#include "render/ExportFootprint.h"
#include "render/ExportSourceLoader.h"
#include "render/RenderedExport.h"

#include <QImage>
#include <QList>
#include <QSizeF>

#include <qcoro/qcorotask.h>

#include <optional>

namespace borealith::framing {

class FramingRenderer {
public:
    virtual ~FramingRenderer() = default;

    // The photo decoded with its longer side at most `pixelSize`, through the shared preview
    // cache; none when it cannot be loaded or `token` is cancelled.
    virtual QCoro::Task<std::optional<QImage>> previewImage(photo::PhotoAsset photo, int pixelSize,
                                                            platform::CancellationToken token) = 0;

    // `footprint` (may be null) hears what the photo holds as it is prepared.
    virtual QCoro::Task<render::RenderedExport> renderFramed(photo::PhotoAsset photo,
                                                             framemodel::FrameConfiguration configuration,
                                                             framemodel::ExportConfiguration exportSettings,
                                                             platform::CancellationToken token,
                                                             std::shared_ptr<render::ExportFootprint> footprint) = 0;
    virtual QCoro::Task<QList<render::RenderedExport>> renderSequence(photo::PhotoAsset photo,
                                                                      framemodel::FrameConfiguration configuration,
                                                                      framemodel::SequenceConfiguration sequence,
                                                                      framemodel::ExportConfiguration exportSettings,
                                                                      platform::CancellationToken token) = 0;
    virtual QCoro::Task<render::RenderedExport> renderMagazine(photo::PhotoAsset photo,
                                                               framemodel::MagazineConfiguration magazine,
                                                               framemodel::FrameConfiguration configuration,
                                                               framemodel::ExportConfiguration exportSettings,
                                                               platform::CancellationToken token) = 0;

    // The long edge at which the photo of `sourceSize` is drawn at one output pixel per source
    // pixel; none when nothing is measured. Throws FrameRenderError when the probe fails.
    virtual std::optional<qint64> nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                                           const framemodel::FrameConfiguration& configuration,
                                                           QSizeF sourceSize) = 0;

    // The most photos of a batch export prepared (decoded, rendered, encoded) at once; memory
    // may hold fewer (ExportMemoryBudget.h).
    virtual int photosInFlight() const { return 1; }
};

// The app's renders. A batch keeps at most `photosInFlight` photos in flight (0: one a core, see
// ExportMemoryBudget.h; 1: one photo at a time), each decoding as soon as it starts.
class StandardFramingRenderer final : public FramingRenderer {
public:
    explicit StandardFramingRenderer(int photosInFlight = 0);

    static StandardFramingRenderer& shared();

    QCoro::Task<std::optional<QImage>> previewImage(photo::PhotoAsset photo, int pixelSize,
                                                    platform::CancellationToken token) override;
    QCoro::Task<render::RenderedExport> renderFramed(photo::PhotoAsset photo,
                                                     framemodel::FrameConfiguration configuration,
                                                     framemodel::ExportConfiguration exportSettings,
                                                     platform::CancellationToken token,
                                                     std::shared_ptr<render::ExportFootprint> footprint) override;
    QCoro::Task<QList<render::RenderedExport>> renderSequence(photo::PhotoAsset photo,
                                                              framemodel::FrameConfiguration configuration,
                                                              framemodel::SequenceConfiguration sequence,
                                                              framemodel::ExportConfiguration exportSettings,
                                                              platform::CancellationToken token) override;
    QCoro::Task<render::RenderedExport> renderMagazine(photo::PhotoAsset photo,
                                                       framemodel::MagazineConfiguration magazine,
                                                       framemodel::FrameConfiguration configuration,
                                                       framemodel::ExportConfiguration exportSettings,
                                                       platform::CancellationToken token) override;
    std::optional<qint64> nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                                   const framemodel::FrameConfiguration& configuration,
                                                   QSizeF sourceSize) override;
    int photosInFlight() const override { return m_photosInFlight; }

private:
    render::ExportSourceLoader m_loadSource;
    render::DrawnExportSourceLoader m_loadDrawnSource;
    int m_photosInFlight = 1;
};

} // namespace borealith::framing
