#pragma once

// A canvas painted as the encoder reads it: a band of rows at a time, each band painted into a
// small bitmap of its own with the painter clipped to the band's rows, so that the whole canvas
// never exists and no fill is large enough for Qt to split it over its thread pool. The bands
// give the pixels of one pass (the tests hold them to that). A layout that paints through
// offscreen layers is painted whole instead, at its first row: a layer spans the whole canvas
// whichever band asks for it.
//
// The layout is made on the thread that paints, since laid-out text belongs to the thread that
// shaped it; the encoder's worker may change between bands, and the layout is then made again.

#include "platform/imageio/ImageRowSource.h"
#include "platform/tasks/CancellationToken.h"
#include "render/ExportFootprint.h"
#include "view/Layout.h"
#include "view/Node.h"

#include <QImage>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace borealith::render {

class CanvasRows final : public platform::imageio::ImageRowSource {
public:
    // Rows a band keeps: with the rows painted around it for the device's edges, a fill never
    // covers more rows than Qt paints on one thread.
    static constexpr int kBandRows = 64;

    CanvasRows(view::Node content, QSize canvas, platform::CancellationToken token = {},
               std::shared_ptr<ExportFootprint> footprint = {});

    // Memory that goes when the content does (its photo), once the last row has been read.
    void holdWithContent(ExportFootprint::Held held) { m_contentHeld = std::move(held); }
    // The photo the content draws when its rows are made as they are drawn: each band painted
    // gives back the rows of it that no later band reaches, and what it holds is counted as it
    // changes (as the content's).
    void followRowFedPhoto(const QImage& photo);
    // Whether the rows stopped because the photo's own rows could not be made (damaged data).
    bool photoFailed() const { return m_photoFailed; }

    QSize size() const override { return m_canvas; }
    bool readRows(int first, int count, uchar* into, qsizetype stride) override;

    // Whether the canvas is painted a band at a time (known once the first row has been read).
    std::optional<bool> paintsInBands() const { return m_inBands; }

private:
    const view::LayoutResult& layoutHere();
    // Paints the band whose kept rows start at `top`, or the whole canvas for a layered layout.
    void paintBandAt(int top);
    void paintWhole();
    const uchar* row(int y) const;
    void photoRowsPainted();

    view::Node m_content;
    QSize m_canvas;
    platform::CancellationToken m_token;
    std::shared_ptr<ExportFootprint> m_footprint;
    std::optional<view::LayoutResult> m_layout;
    std::thread::id m_layoutThread;
    std::optional<bool> m_inBands;
    QImage m_pixels; // the band being read (with the rows painted around it), or the whole canvas
    int m_pixelsTop = 0; // the canvas row of m_pixels' first row
    int m_keptTop = -1; // the first and end canvas rows m_pixels holds painted; none yet: -1
    int m_keptEnd = -1;
    bool m_finished = false; // the last row has been read and the content let go
    ExportFootprint::Held m_held;
    ExportFootprint::Held m_contentHeld;
    QImage m_rowFedPhoto;
    std::shared_ptr<const std::atomic<qint64>> m_photoResidency;
    bool m_photoFailed = false;
};

} // namespace borealith::render
