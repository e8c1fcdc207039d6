#pragma once

// How far a JPEG without its end marker got: libjpeg's own decoder, which (unlike TurboJPEG's
// calls) says where its data ran out.

#include <QByteArray>

namespace borealith::platform::ImageSource::detail {

// Whether a JPEG's data runs out no earlier than the last row of blocks of its final scan: a
// copy that lost only its last few bytes, whose picture is whole but for a block or two at its
// very end. False for bytes that are no JPEG, that are damaged earlier, or that cannot be read.
bool runsOutInItsLastRow(const QByteArray& bytes);

} // namespace borealith::platform::ImageSource::detail
