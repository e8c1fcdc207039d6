#pragma once

// Prepares the photos of an export ahead of the one being written: photos load their metadata,
// decode, render and encode at once, and come out one by one in target order. Writing, progress
// and framed marks stay strictly in order, so a batch writes the same files under the same names
// as one prepared photo at a time would, while decoding, rendering and encoding of different
// photos overlap.
//
// How many are prepared at once is set by memory: the next photo starts while what the photos in
// flight hold (each at least what it is reckoned to hold at its peak until it is prepared, then
// its files until they are written) and what the next is reckoned to hold fit the budget, and
// never more than `maxInFlight` are being prepared (those prepared ahead of their turn wait for it
// with their files only). The first always starts, however large.
//
// A photo's failure comes out in its turn (the photos before it come out first); the photos
// after it are cancelled by finish(), which waits for them, so nothing of them is written.
// Main thread only.

#include "framing/ExportPlan.h"
#include "framing/FramingLibrary.h"
#include "render/ExportFootprint.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace borealith::framing {

// One photo ready to be written; no photo when the library no longer knows its id.
struct PreparedPhoto {
    std::optional<photo::PhotoAsset> photo;
    QList<render::RenderedExport> outputs;
    render::ExportFootprint::Held files; // the outputs' bytes, until they are written
};

class ExportLookahead {
public:
    // Reckons the bytes a photo holds at its peak.
    using PhotoBytes = std::function<qint64(const std::optional<photo::PhotoAsset>& photo)>;

    // `sourceBytes`: the part of a photo's reckoning its decoded photo takes, which a photo that
    // holds less of it says once loaded (ExportFootprint::sourceLoaded).
    ExportLookahead(FramingLibrary& library, FramingRenderer& renderer, std::shared_ptr<const ExportPlan> plan,
                    int maxInFlight, qint64 budget, PhotoBytes photoBytes, platform::CancellationToken token,
                    PhotoBytes sourceBytes = {});
    ~ExportLookahead();
    ExportLookahead(const ExportLookahead&) = delete;
    ExportLookahead& operator=(const ExportLookahead&) = delete;

    // The next target's photo and outputs, in target order; rethrows that photo's failure.
    QCoro::Task<PreparedPhoto> next();
    // Cancels the photos still being prepared and waits until they have stopped.
    QCoro::Task<void> finish();

private:
    struct Slot;
    struct Running {
        QCoro::Task<PreparedPhoto> task;
        std::shared_ptr<Slot> slot;
    };

    void startMore();
    // The photos still being prepared, the one next() waits for included.
    int inFlight() const;
    qint64 heldBytes() const;

    FramingLibrary& m_library;
    FramingRenderer& m_renderer;
    std::shared_ptr<const ExportPlan> m_plan;
    int m_maxInFlight;
    qint64 m_budget;
    PhotoBytes m_photoBytes;
    PhotoBytes m_sourceBytes;
    platform::CancellationToken m_token;
    qsizetype m_nextToStart = 0;
    std::deque<Running> m_running;
    std::shared_ptr<Slot> m_lastSlot; // the photo next() gave last, until the next call
    bool m_starting = false;
    bool m_startAgain = false;
    // Called as each photo is prepared; gone with the lookahead.
    std::shared_ptr<std::function<void()>> m_onPrepared;
};

} // namespace borealith::framing
