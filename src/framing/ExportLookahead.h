#pragma once

// Prepares the photos of an export ahead of the one being written: up to `inFlight` photos
// (the one awaited by next() included) load their metadata, decode, render and encode at once,
// and come out one by one in target order. Writing, progress and framed marks stay strictly in order, so a batch writes the same
// files under the same names as one prepared photo at a time would, while decoding, rendering
// and encoding of different photos overlap.
//
// A photo's failure comes out in its turn (the photos before it come out first); the photos
// after it are cancelled by finish(), which waits for them, so nothing of them is written.
// Main thread only.

#include "framing/ExportPlan.h"
#include "framing/FramingLibrary.h"

#include <deque>
#include <optional>

namespace borealith::framing {

// One photo ready to be written; no photo when the library no longer knows its id.
struct PreparedPhoto {
    std::optional<photo::PhotoAsset> photo;
    QList<render::RenderedExport> outputs;
};

class ExportLookahead {
public:
    ExportLookahead(FramingLibrary& library, FramingRenderer& renderer, std::shared_ptr<const ExportPlan> plan,
                    int inFlight, platform::CancellationToken token);
    ~ExportLookahead();
    ExportLookahead(const ExportLookahead&) = delete;
    ExportLookahead& operator=(const ExportLookahead&) = delete;

    // The next target's photo and outputs, in target order; rethrows that photo's failure.
    QCoro::Task<PreparedPhoto> next();
    // Cancels the photos still being prepared and waits until they have stopped.
    QCoro::Task<void> finish();

private:
    void startMore();

    FramingLibrary& m_library;
    FramingRenderer& m_renderer;
    std::shared_ptr<const ExportPlan> m_plan;
    int m_inFlight;
    platform::CancellationToken m_token;
    qsizetype m_nextToStart = 0;
    std::deque<QCoro::Task<PreparedPhoto>> m_running;
};

} // namespace borealith::framing
