/*
 * Answers questions about a ratio option from its table row, and turns print ratios to match the
 * photo.
 */
#include "framemodel/AspectRatioOption.h"

#include <algorithm>

namespace borealith::framemodel {

namespace {

// The enumerator's value is the index, so the table rows must stay in the enum's order.
const AspectRatioOptionRow& row(AspectRatioOption option)
{
    return kAspectRatioOptionTable[std::size_t(option)];
}

} // namespace

QString title(AspectRatioOption option)
{
    auto text = row(option).title;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool matchesPhotoOrientation(AspectRatioOption option)
{
    return row(option).matchesPhotoOrientation;
}

std::optional<double> fixedAspectRatio(AspectRatioOption option, double customWidth, double customHeight)
{
    switch (option) {
    case AspectRatioOption::original: return std::nullopt;
    case AspectRatioOption::custom:
        // The floors keep a zero or negative term from dividing by zero.
        return std::max(customWidth, 0.01) / std::max(customHeight, 0.01);
    default: return row(option).fixedRatio;
    }
}

double orientedFixedRatio(AspectRatioOption option, double fixedRatio, double photoAspectRatio)
{
    if (!matchesPhotoOrientation(option)) return fixedRatio;
    bool landscapeOrSquare = photoAspectRatio >= 1;
    // With print23 (about 0.667), a photo of 1.5 gives 1.5, while a photo of 0.75 keeps 0.667. A
    // ratio of 1 is its own reciprocal.
    if ((landscapeOrSquare && fixedRatio <= 1) || (!landscapeOrSquare && fixedRatio > 1)) return 1 / fixedRatio;
    return fixedRatio;
}

} // namespace borealith::framemodel
