#include "templates/filmedge/FilmEdgeRandom.h"

namespace borealith::templates {

FilmEdgeRandom::FilmEdgeRandom(qint64 seed)
{
    // Unsigned arithmetic throughout: the multiplication wraps modulo 2^32 by definition.
    const quint32 low = quint32(quint64(seed) & 0xFFFFFFFFu);
    state_ = quint32(low * 0x9E3779B1u) | 1u;
}

quint32 FilmEdgeRandom::next()
{
    quint32 x = state_;
    x ^= quint32(x << 13);
    x ^= x >> 17;
    x ^= quint32(x << 5);
    state_ = x;
    return x;
}

double FilmEdgeRandom::nextDensity(double base, double span)
{
    return base + span * double(next() % 1000u) / 1000.0;
}

} // namespace borealith::templates
