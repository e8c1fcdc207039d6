#pragma once

// The texts that most photos of a library repeat (camera, model, lens, shutter) held once: a
// text equal to one seen before is replaced by that one, so thousands of photos share its data
// instead of each holding a copy of its own. One instance per thread.

#include "photo/PhotoMetadata.h"

#include <QSet>
#include <QString>

namespace borealith::library {

class SharedTexts {
public:
    // Replaces `text` with the equal text seen before, or remembers it.
    void share(QString& text);
    // The repeated texts of a photo's metadata.
    void share(photo::PhotoMetadata& metadata);

    // The set of the calling thread, for readers running on worker threads.
    static SharedTexts& ofThisThread();

private:
    // A library of endless distinct texts must not grow the set for ever.
    static constexpr qsizetype kMostTexts = 4096;
    QSet<QString> m_seen;
};

} // namespace borealith::library
