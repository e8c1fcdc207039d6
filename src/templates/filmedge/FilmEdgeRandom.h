#pragma once

// The deterministic generator behind the edge printing's ink densities: a 32-bit xorshift
// (shifts 13, 17, 5) seeded from the frame number, so a frame prints the same on every drawing.

#include <QtGlobal>

namespace borealith::templates {

class FilmEdgeRandom {
public:
    // The low 32 bits of the seed times 0x9E3779B1 (wrapping), with bit 0 set: never 0.
    explicit FilmEdgeRandom(qint64 seed);

    quint32 state() const { return state_; }
    quint32 next();
    // base + span × (next() mod 1000) ÷ 1000.
    double nextDensity(double base, double span);

private:
    quint32 state_;
};

} // namespace borealith::templates
