#pragma once

// The stored bytes of a photo's file, as the image loader hands them out.

#include <QByteArray>

#include <optional>

namespace borealith::imaging {

// `orientation` (1–8) is left empty by the loader; a caller that knows better may set it.
struct PhotoSourceData {
    QByteArray data;
    std::optional<int> orientation;
};

} // namespace borealith::imaging
