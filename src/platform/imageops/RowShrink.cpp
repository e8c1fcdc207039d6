#include "platform/imageops/RowShrink.h"

#include "platform/imageops/LanczosReduce.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace borealith::platform::imageops {

namespace {

constexpr int kBands = 4;
// Output rows worked out together.
constexpr int kChunk = 16;

} // namespace

struct RowShrink::State {
    LanczosReduce reduce;
    QSize source;
    QSize target;
    qsizetype rowBytes = 0;
    int capacity = 0; // source rows the ring holds: more than any chunk reads
    std::vector<uchar> ring;
    std::vector<const uchar*> rows; // source row y, while it is held
    int readRows = 0; // source rows read so far
    int nextRow = 0; // the next output row

    uchar* slot(int y) { return ring.data() + qsizetype(y % capacity) * rowBytes; }

    // Reads source rows on to `end`, into the slots of rows no chunk reads any more.
    bool readTo(int end, const SourceRowRead& read)
    {
        while (readRows < end) {
            const int count = std::min(end - readRows, capacity - readRows % capacity);
            if (!read(readRows, readRows + count, slot(readRows), rowBytes)) return false;
            for (int y = readRows; y < readRows + count; ++y) rows[size_t(y)] = slot(y);
            readRows += count;
        }
        return true;
    }
};

RowShrink::RowShrink(std::unique_ptr<State> state) : state_(std::move(state))
{}

RowShrink::~RowShrink() = default;

std::unique_ptr<RowShrink> RowShrink::make(QSize source, QSize target)
{
    std::optional<LanczosReduce> reduce = LanczosReduce::make(source, target);
    if (!reduce) return nullptr;
    auto state = std::make_unique<State>();
    const LanczosReduce::Axis& vertical = reduce->vertical();
    state->capacity =
        std::min(source.height(), int(std::ceil(kChunk * vertical.shrink)) + vertical.points + vertical.margin + 2);
    state->reduce = std::move(*reduce);
    state->source = source;
    state->target = target;
    state->rowBytes = qsizetype(source.width()) * kBands;
    state->ring.resize(size_t(state->capacity) * size_t(state->rowBytes));
    state->rows.resize(size_t(source.height()));
    return std::unique_ptr<RowShrink>(new RowShrink(std::move(state)));
}

bool RowShrink::fill(int first, int end, uchar* into, qsizetype stride, const SourceRowRead& read)
{
    State& state = *state_;
    end = std::min(end, state.target.height());
    if (first != state.nextRow || first > end) return false;
    for (int chunk = first; chunk < end; chunk += kChunk) {
        const int chunkEnd = std::min(end, chunk + kChunk);
        const auto [low, high] = state.reduce.sourceRows(chunk, chunkEnd);
        // Rows are read in order and kept while a chunk can still reach them.
        if (high - low > state.capacity || low < state.readRows - state.capacity || !state.readTo(high, read))
            return false;
        state.reduce.reduceRows(state.rows.data(), into + qsizetype(chunk - first) * stride, stride, chunk, chunkEnd);
    }
    state.nextRow = end;
    // Rows no output pixel reads still end the source, where its reader checks it is whole.
    return end < state.target.height() || state.readTo(state.source.height(), read);
}

} // namespace borealith::platform::imageops
