#include "render/CanvasRows.h"

#include "platform/memory/RowFedImage.h"
#include "platform/tasks/BatchPool.h"
#include "render/ExportSizing.h"
#include "render/OffscreenRender.h"
#include "view/Render.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace borealith::render {

namespace {

// Rows painted above and below a band and thrown away: Qt's raster engine samples a scaled image
// slightly differently in the first row of a device, so no kept row may lie there.
constexpr int kBandBleed = 16;

QImage bitmap(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    // 2835 dots per metre reads as exactly 72 dpi, so fonts draw 1 point to 1 pixel.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

} // namespace

CanvasRows::CanvasRows(view::Node content, QSize canvas, platform::CancellationToken token,
                       std::shared_ptr<ExportFootprint> footprint)
    : m_content(std::move(content)),
      m_canvas(canvas),
      m_token(std::move(token)),
      m_footprint(std::move(footprint))
{}

void CanvasRows::followRowFedPhoto(const QImage& photo)
{
    m_photoResidency = platform::rowFedResidency(photo);
    if (m_photoResidency) m_rowFedPhoto = photo;
}

void CanvasRows::photoRowsPainted()
{
    if (!m_photoResidency) return;
    platform::releaseRowsAboveAsked(m_rowFedPhoto);
    m_contentHeld.reset(); // let go first, so the footprint never counts the photo twice
    m_contentHeld = ExportFootprint::Held(m_footprint, ExportFootprint::Part::source, m_photoResidency->load());
}

const view::LayoutResult& CanvasRows::layoutHere()
{
    if (!m_layout || m_layoutThread != std::this_thread::get_id()) {
        m_layout.reset(); // its text belongs to the thread that made it, which frees it there too
        m_layout = view::layout(m_content, QSizeF(m_canvas));
        m_layoutThread = std::this_thread::get_id();
    }
    return *m_layout;
}

void CanvasRows::paintWhole()
{
    m_held.reset();
    m_pixels = QImage();
    // As the whole-canvas export always was: very large canvases tile by tile.
    m_pixels = rendersInTiles(m_canvas) ? renderTiledNow(m_content, QSizeF(m_canvas), kExportTileSize, m_token)
                                        : view::renderLayout(layoutHere(), view::RenderOptions{true, 1});
    m_pixelsTop = 0;
    photoRowsPainted();
    if (m_pixels.isNull()) return;
    m_keptTop = 0;
    m_keptEnd = m_canvas.height();
    m_held = ExportFootprint::Held(m_footprint, ExportFootprint::Part::canvas, m_pixels.sizeInBytes());
}

void CanvasRows::paintBandAt(int top)
{
    const int end = std::min(top + kBandRows, m_canvas.height());
    const int paintedTop = std::max(0, top - kBandBleed);
    const int paintedEnd = std::min(m_canvas.height(), end + kBandBleed);
    const QSize size(m_canvas.width(), paintedEnd - paintedTop);
    // Bands past the first reuse the bitmap; the last may be shorter.
    if (m_pixels.size() != size) {
        m_held.reset();
        m_pixels = QImage();
        m_pixels = bitmap(size);
        if (m_pixels.isNull()) return;
        m_held = ExportFootprint::Held(m_footprint, ExportFootprint::Part::canvas, m_pixels.sizeInBytes());
    } else {
        m_pixels.fill(Qt::black);
    }
    m_pixelsTop = paintedTop;
    {
        QPainter painter(&m_pixels);
        painter.translate(0, -paintedTop);
        painter.setClipRect(QRect(0, top, m_canvas.width(), end - top));
        // The device is the whole canvas, moved by the band's origin, so that everything is placed
        // as in one pass.
        view::paintLayout(layoutHere(), painter, QRect(QPoint(0, -paintedTop), m_canvas));
    }
    photoRowsPainted();
    m_keptTop = top;
    m_keptEnd = end;
}

const uchar* CanvasRows::row(int y) const
{
    return m_pixels.constScanLine(y - m_pixelsTop);
}

bool CanvasRows::readRows(int first, int count, uchar* into, qsizetype stride)
{
    if (m_finished || first < 0 || count < 0 || first + count > m_canvas.height()) return false;
    // The encoder's worker paints for the batch that asked for the file.
    const platform::BatchPool::WorkScope batchWork;
    try {
        if (!m_inBands) m_inBands = view::paintsWithoutLayers(layoutHere());
        const size_t rowBytes = size_t(m_canvas.width()) * 4;
        for (int y = first; y < first + count; ++y) {
            if (y < m_keptTop || y >= m_keptEnd) {
                if (m_token.isCancelled()) return false;
                if (*m_inBands) {
                    paintBandAt(y - y % kBandRows);
                } else {
                    paintWhole();
                }
                if (m_pixels.isNull()) return false;
            }
            std::memcpy(into + qsizetype(y - first) * stride, row(y), rowBytes);
        }
    } catch (const platform::RowFedImageError&) {
        m_photoFailed = true;
        return false;
    } catch (...) {
        return false;
    }
    // Once the last row is read the layout and its photo can go, before the encoder ends.
    if (first + count == m_canvas.height()) {
        m_finished = true;
        m_layout.reset();
        m_content = view::Node();
        m_contentHeld.reset();
        m_rowFedPhoto = QImage();
        m_photoResidency.reset();
        m_pixels = QImage();
        m_held.reset();
    }
    return true;
}

} // namespace borealith::render
