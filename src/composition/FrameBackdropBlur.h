#pragma once

// The strongly blurred copy of a photo that backdrop templates draw behind the framed photo: the
// photo shrunk to at most 480 pixels on its long side and blurred with edges that extend without
// end, so the blur never fades at the borders. The last result is kept in a one-entry cache, so
// re-evaluating a view with the same photo and strength blurs only once.

#include <QImage>

#include <optional>

namespace borealith::composition::FrameBackdropBlur {

// The source itself when `strength` is not above 0 (or not a number); else the blurred copy
// (strength capped at 1), or none when the blur fails. Any thread.
std::optional<QImage> blurred(const QImage& source, double strength);

// How many blurs have run in this process (cache misses that rendered); for tests.
int renderCount();

} // namespace borealith::composition::FrameBackdropBlur
