/*
 * Maps the film edge's enums and hex strings to colours and builds the grain texture laid over the
 * base. Backlight and base colours are hex literals read by the same parser that callers use.
 * Exposed light takes a different path: a triple per film is shaped in linear light, then encoded
 * to sRGB for painting. The grain comes from a fixed seed, so each build yields identical pixels,
 * and the shared copy is built on first request.
 */
#include "templates/filmedge/FilmEdgeColors.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates {

using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeStock;

QColor colorFromFilmEdgeHex(const QString& text)
{
    // Trimming stops at the first letter or number of any kind, so "#" goes but the "x" of "0x12"
    // stays and makes the text unreadable.
    qsizetype start = 0, end = text.size();
    while (start < end && !text[start].isLetterOrNumber()) ++start;
    while (end > start && !text[end - 1].isLetterOrNumber()) --end;
    const QString digits = text.mid(start, end - start);
    quint64 value = 0;
    // Sixteen digits fill the 64 bits of value exactly, so the shifts below never push a digit
    // out.
    bool ok = !digits.isEmpty() && digits.size() <= 16;
    for (qsizetype i = 0; ok && i < digits.size(); ++i) {
        const char16_t u = digits[i].unicode();
        const int d = u >= u'0' && u <= u'9' ? u - u'0'
            : u >= u'a' && u <= u'f'         ? u - u'a' + 10
            : u >= u'A' && u <= u'F'         ? u - u'A' + 10
                                             : -1;
        ok = d >= 0;
        // A bad character gives d = -1; the max keeps it from turning into a huge unsigned number
        // before the loop ends.
        value = (value << 4) | quint64(std::max(d, 0));
    }
    // Digits read before a bad character are dropped too. Short forms are not expanded: "#FFF" is
    // 0x000FFF, hence red 0, green 15, blue 255.
    if (!ok) value = 0;
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QColor filmEdgeBacklightColor(FilmEdgeBacklight backlight)
{
    return colorFromFilmEdgeHex(backlight == FilmEdgeBacklight::black ? QStringLiteral("#020202")
                                                                      : QStringLiteral("#F4F2EC"));
}

QColor filmEdgeBaseColor(FilmEdgeStock stock)
{
    switch (stock) {
    case FilmEdgeStock::colorNegative: return colorFromFilmEdgeHex(QStringLiteral("#120D0A"));
    case FilmEdgeStock::slide: return colorFromFilmEdgeHex(QStringLiteral("#070707"));
    case FilmEdgeStock::blackAndWhite: return colorFromFilmEdgeHex(QStringLiteral("#0C0C0C"));
    }
    // Reached only by a value that matches none of the cases.
    return Qt::black;
}

namespace {

struct Triple {
    double r, g, b;
};

constexpr Triple kOrange{1, 0.4, 0.26};
constexpr Triple kPink{1, 0.62, 0.7};
constexpr Triple kWhite{1, 1, 1};

// The stock decides only for the generic film; a named film has its own triple whatever stock is
// passed.
Triple exposureBase(FilmEdgeFilm film, FilmEdgeStock stock)
{
    switch (film) {
    case FilmEdgeFilm::generic:
        return stock == FilmEdgeStock::slide ? kPink : stock == FilmEdgeStock::blackAndWhite ? kWhite : kOrange;
    case FilmEdgeFilm::kodakPortra160:
    case FilmEdgeFilm::kodakPortra400:
    case FilmEdgeFilm::kodakPortra800:
    case FilmEdgeFilm::kodakGold200:
    case FilmEdgeFilm::kodakUltraMax400:
    case FilmEdgeFilm::kodakEktar100: return kOrange;
    case FilmEdgeFilm::kodakEktachromeE100: return kPink;
    case FilmEdgeFilm::kodakTriX400:
    case FilmEdgeFilm::kodakTMax100:
    case FilmEdgeFilm::fujiAcros100II:
    case FilmEdgeFilm::ilfordHP5Plus: return kWhite;
    case FilmEdgeFilm::kodakVision3_50D:
    case FilmEdgeFilm::kodakVision3_250D:
    case FilmEdgeFilm::kodakVision3_200T:
    case FilmEdgeFilm::kodakVision3_500T: return {0.58, 0.6, 1};
    case FilmEdgeFilm::fujiC200: return {1, 0.33, 0.27};
    case FilmEdgeFilm::fujiXtra400: return {1, 0.72, 0.4};
    case FilmEdgeFilm::fujiPro400H: return {1, 0.51, 0.025};
    case FilmEdgeFilm::fujiProvia100F: return {1, 0.1, 0.026};
    case FilmEdgeFilm::fujiVelvia50:
    case FilmEdgeFilm::fujiVelvia100: return {1, 0.2, 0.08};
    case FilmEdgeFilm::cineStill800T: return {1, 0.45, 0};
    }
    return kOrange;
}

double encodedSrgb(double linear)
{
    // Clamping first keeps the result within 0…1, as fromRgbF expects.
    const double c = std::clamp(linear, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

} // namespace

LinearRgb filmEdgeExposureLinear(FilmEdgeFilm film, FilmEdgeStock stock)
{
    const Triple t = exposureBase(film, stock);
    // The power leaves 1 alone and lowers smaller components, deepening the hue: kOrange becomes
    // about 0.92, 0.233, 0.122.
    return {0.92 * std::pow(t.r, 1.5), 0.92 * std::pow(t.g, 1.5), 0.92 * std::pow(t.b, 1.5)};
}

QColor filmEdgeExposureColor(FilmEdgeFilm film, FilmEdgeStock stock)
{
    // The components are linear light; painting works in encoded sRGB.
    const LinearRgb linear = filmEdgeExposureLinear(film, stock);
    return QColor::fromRgbF(float(encodedSrgb(linear.red)), float(encodedSrgb(linear.green)),
                            float(encodedSrgb(linear.blue)));
}

QImage makeFilmEdgeGrainImage()
{
    QImage image(128, 128, QImage::Format_Grayscale8);
    // The seed must not be zero: xorshift would then stay at zero and the image would be black.
    quint32 state = 0x12345678u;
    for (int y = 0; y < 128; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < 128; ++x) {
            state ^= quint32(state << 13);
            state ^= state >> 17;
            state ^= quint32(state << 5);
            const double v = double(state & 0xFFu) / 255.0;
            // Cubing keeps most specks dark and few bright: byte 128 becomes 32, while 255 stays
            // 255.
            line[x] = uchar(std::min(255.0, v * v * v * 255.0));
        }
    }
    // Kept as opaque 32-bit pixels: tiles of it are then copied as they are, not converted.
    return image.convertToFormat(QImage::Format_RGB32);
}

const QImage& filmEdgeGrainImage()
{
    // Initialisation of a local static is thread-safe, and later calls return the same image.
    static const QImage grain = makeFilmEdgeGrainImage();
    return grain;
}

} // namespace borealith::templates
