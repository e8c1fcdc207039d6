/*
 * Draws the two-track DX barcode as one path. dxDataBits packs the product number, frame number
 * and half-frame flag into bits, dxDataTrack sets them between fixed end patterns, and
 * dxBarcodePath draws that track below the clock track on the same cells, so the columns line up.
 */
#include "templates/filmedge/FilmEdgeBarcode.h"

#include <algorithm>

namespace borealith::templates {

using framemodel::FilmEdgeFilm;

std::optional<quint32> dxProductNumber(FilmEdgeFilm film)
{
    switch (film) {
    case FilmEdgeFilm::generic: return 1000;
    case FilmEdgeFilm::kodakPortra160: return 1534;
    case FilmEdgeFilm::kodakPortra400: return 1277;
    case FilmEdgeFilm::kodakPortra800: return 1278;
    case FilmEdgeFilm::kodakGold200: return 1548;
    case FilmEdgeFilm::kodakUltraMax400: return 1313;
    case FilmEdgeFilm::kodakEktar100: return 1307;
    case FilmEdgeFilm::kodakEktachromeE100: return 382;
    case FilmEdgeFilm::fujiC200: return 1550;
    case FilmEdgeFilm::fujiXtra400: return 628;
    case FilmEdgeFilm::fujiPro400H: return 584;
    case FilmEdgeFilm::fujiProvia100F: return 557;
    case FilmEdgeFilm::fujiVelvia100: return 523;
    case FilmEdgeFilm::ilfordHP5Plus: return 1753;
    // Other films give no value, so a caller must be ready to go without a product number.
    default: return std::nullopt;
    }
}

const DxTrack& dxClockTrack()
{
    static const DxTrack track = [] {
        DxTrack t{};
        for (int i = 0; i < 31; ++i) t[size_t(i)] = i < 5 || i >= 28 || i % 2 == 0;
        return t;
    }();
    return track;
}

DxDataBits dxDataBits(quint32 product, qint64 frameNumber, bool isHalfFrame)
{
    DxDataBits bits{};
    // Eleven bits of the product are kept in two groups: 1534 splits into 95 and 14.
    const quint32 high = (product >> 4) & 0x7Fu; // bits 10 to 4
    const quint32 low = product & 0x0Fu; // bits 3 to 0
    // Six bits hold at most 63, so higher frame numbers all become 63 and negative ones 0.
    const quint32 frame = quint32(std::clamp<qint64>(frameNumber, 0, 63));
    for (int i = 0; i < 7; ++i) bits[size_t(1 + i)] = (high >> (6 - i)) & 1u;
    for (int i = 0; i < 4; ++i) bits[size_t(9 + i)] = (low >> (3 - i)) & 1u;
    for (int i = 0; i < 6; ++i) bits[size_t(13 + i)] = (frame >> (5 - i)) & 1u;
    bits[19] = isHalfFrame;
    const auto ones = std::count(bits.begin(), bits.begin() + 21, true);
    // Parity makes the count of set bits even: product 1534, frame 12 and no half frame set 6 + 3
    // + 2 = 11 bits, so this one is set too.
    bits[21] = ones % 2 == 1;
    return bits;
}

DxTrack dxDataTrack(quint32 product, qint64 frameNumber, bool isHalfFrame)
{
    DxTrack track{};
    for (int i = 0; i < 5; ++i) track[size_t(i)] = i % 2 == 0;
    for (int i = 28; i < 31; ++i) track[size_t(i)] = i % 2 == 0;
    const DxDataBits bits = dxDataBits(product, frameNumber, isHalfFrame);
    std::copy(bits.begin(), bits.end(), track.begin() + 5);
    return track;
}

namespace {

void addRuns(QPainterPath& path, const DxTrack& track, double x, double cell, double top, double height)
{
    for (int l = 0; l < 31;) {
        if (!track[size_t(l)]) {
            ++l;
            continue;
        }
        int k = l;
        while (k < 31 && track[size_t(k)]) ++k;
        // Neighbouring filled cells become one rectangle, so no seams can show inside a bar; the
        // first five clock cells make a single bar 5 cells wide.
        path.addRect(x + l * cell, top, (k - l) * cell, height);
        l = k;
    }
}

} // namespace

QPainterPath dxBarcodePath(quint32 product, qint64 frameNumber, bool isHalfFrame, double x, double cell)
{
    QPainterPath path;
    addRuns(path, dxClockTrack(), x, cell, 32.83, 1.31);
    addRuns(path, dxDataTrack(product, frameNumber, isHalfFrame), x, cell, 34.13, 0.97);
    return path;
}

} // namespace borealith::templates
