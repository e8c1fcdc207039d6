#pragma once

// Why a photo could not be decoded, so the user is told what is wrong with that file rather than
// a list of things to check. The decoders only say that they failed: the file is looked at again.

#include <QString>

namespace borealith::platform::ImageSource {

enum class SourceProblem {
    unreadable, // missing, not a regular file, or not readable by this user
    unsupported, // no format the app decodes (a RAW format LibRaw does not know, say)
    damaged, // a known format whose header or data does not read
    tooLarge, // more pixels than the app decodes, or larger than any photo file
};

// Blocking (a header read): call it off the main thread.
SourceProblem diagnoseSourceProblem(const QString& path);

} // namespace borealith::platform::ImageSource
