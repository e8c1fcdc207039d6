#pragma once

// The metadata reads of a folder scan, spread over every core: each worker of a pool of their
// own takes the next file, reads it and queues its record, and the scan takes the finished
// records, in the order they finished, whenever enough of them have come in. The scan wakes
// once per handful of records instead of once per file, and the shared pool stays free for the
// work of the photos already shown (thumbnails, the index store).
//
//   MetadataReadQueue reads(files, folderPath, readAsset);
//   while (records < total) {
//       auto taking = reads.take(24);
//       auto records = co_await std::move(taking);
//       ...
//   }
//
// Dropping the queue stops the workers after the file each has in hand; a worker never touches
// the scan that started it.

#include "library/PhotoIndexRecord.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

namespace borealith::library {

class MetadataReadQueue {
public:
    using ReadAsset = std::function<photo::PhotoAsset(const QString& path)>;

    // Starts reading `files` (relative to `folderPath`) at once. `width` workers at most; 0 for
    // one per core.
    MetadataReadQueue(std::vector<PhotoFileFingerprint> files, QString folderPath, ReadAsset readAsset, int width = 0);
    ~MetadataReadQueue();

    MetadataReadQueue(const MetadataReadQueue&) = delete;
    MetadataReadQueue& operator=(const MetadataReadQueue&) = delete;

    std::size_t total() const;

    // Waits until `count` more records than were taken so far have finished (or every record
    // has), then hands over all finished ones in the order they finished. Resumes through the
    // awaiting thread's event loop even when they are already there, so every take lets that
    // thread's other events run.
    QCoro::Task<std::vector<PhotoIndexRecord>> take(std::size_t count);

    // One worker per core.
    static int defaultWidth();

private:
    struct State;
    struct Arrival;
    std::shared_ptr<State> m_state;
};

} // namespace borealith::library
