#pragma once

// The shapes both Exif mappings give their values (Exiv2's parse and the direct read of a
// block), written once so that the two cannot drift apart. `numberAt(i)` is component i as a
// number, or missing.

#include "platform/imageio/ImageProperties.h"

#include <algorithm>
#include <cmath>

namespace borealith::platform::exifmapping {

inline PropertyValue finite(double value)
{
    if (!std::isfinite(value)) return {};
    return value;
}

// A zero denominator is a missing value, never infinity.
inline PropertyValue ratio(double numerator, double denominator)
{
    if (denominator == 0) return {};
    return finite(numerator / denominator);
}

// Every component as a number, or missing when one of them is not.
template <class NumberAt>
PropertyValue numberList(long count, NumberAt numberAt)
{
    std::vector<double> numbers;
    for (long i = 0; i < count; ++i) {
        PropertyValue number = numberAt(i);
        if (auto* d = std::get_if<double>(&number))
            numbers.push_back(*d);
        else
            return {};
    }
    return numbers;
}

// Degrees, minutes and seconds as one decimal number of degrees.
template <class NumberAt>
PropertyValue degrees(long count, NumberAt numberAt)
{
    if (count < 1) return {};
    double total = 0;
    const double scale[] = {1.0, 60.0, 3600.0};
    for (long i = 0; i < std::min<long>(count, 3); ++i) {
        PropertyValue part = numberAt(i);
        auto* d = std::get_if<double>(&part);
        if (!d) return {};
        total += *d / scale[i];
    }
    return finite(total);
}

} // namespace borealith::platform::exifmapping
