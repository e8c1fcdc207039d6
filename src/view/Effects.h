#pragma once

// The one convention that turns a shadow or blur radius (points, as the templates give them) into
// the standard deviation of the Gaussian that draws it. Every blur and shadow of the engine goes
// through it.

namespace borealith::view {

// sigma = radius / 2: a radius-r shadow fades out visibly about r points from its shape's edge,
// matching a CSS blur length of 2 × radius and a layer shadow radius of r.
inline double sigmaForRadius(double radius)
{
    return radius > 0 ? radius / 2 : 0;
}

// How far (in points) a blur of `radius` spreads: three standard deviations.
inline double blurReach(double radius)
{
    return 3 * sigmaForRadius(radius);
}

} // namespace borealith::view
