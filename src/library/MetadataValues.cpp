/*
 * Turns loosely typed property values into checked ones, with an empty optional, an empty text or
 * a default in place of an error. The small readers text(), number() and integer() do the type and
 * range checks, and the functions for ISO, orientation, coordinate and title build on them.
 * Nothing is kept between calls.
 */
#include "library/MetadataValues.h"

#include "library/LocalTimeConversion.h"

#include <cmath>
#include <limits>

namespace borealith::library::MetadataValues {

namespace {

// 2^63: the first double that no longer fits a signed 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;

// Both ends are excluded, so -2^63 is refused too. NaN and the infinities fail as well, which
// makes the later casts to qint64 defined.
bool fitsInt64(double value)
{
    return value > -kInt64Limit && value < kInt64Limit;
}

} // namespace

QString text(const PropertyValue& value)
{
    auto* string = std::get_if<QString>(&value);
    if (!string) return {};
    if (string->size() <= kLongestText) return *string;
    // Whole characters only: never the first half of a surrogate pair.
    const qsizetype cut = string->at(kLongestText - 1).isHighSurrogate() ? kLongestText - 1 : kLongestText;
    return string->left(cut);
}

std::optional<double> number(const PropertyValue& value)
{
    if (auto* d = std::get_if<double>(&value)) {
        if (std::isfinite(*d)) return *d;
        return std::nullopt;
    }
    if (auto* string = std::get_if<QString>(&value)) {
        if (string->isEmpty() || string->front().isSpace() || string->back().isSpace()) return std::nullopt;
        bool ok = false;
        const double parsed = string->toDouble(&ok);
        if (ok && std::isfinite(parsed)) return parsed;
    }
    return std::nullopt;
}

std::optional<qint64> integer(const PropertyValue& value)
{
    // Only a stored number counts: the text "400" gives nothing, though number() would read it.
    auto* d = std::get_if<double>(&value);
    if (!d || std::isnan(*d)) return std::nullopt;
    const double truncated = std::trunc(*d);
    if (!fitsInt64(truncated)) return std::nullopt;
    return qint64(truncated);
}

std::optional<qint64> iso(const PropertyValue& value)
{
    const auto* list = std::get_if<std::vector<double>>(&value);
    if (list && list->empty()) return std::nullopt;
    // For a list only the first element matters; an unusable one is not made up for by later
    // elements.
    const auto read = list ? integer(list->front()) : integer(value);
    if (!read || *read < 0) return std::nullopt;
    return read;
}

std::optional<double> unsignedNumber(const PropertyValue& value)
{
    const auto read = number(value);
    if (!read || *read < 0) return std::nullopt;
    return read;
}

int orientation(const platform::ImageProperties& properties)
{
    // A top-level value of the wrong type still hides the TIFF one, and the result is then 1.
    const PropertyValue& chosen = std::holds_alternative<std::monostate>(properties.orientation)
        ? properties.tiff.orientation
        : properties.orientation;
    return validOrientation(integer(chosen).value_or(1));
}

int validOrientation(qint64 orientation)
{
    return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
}

bool swapsAxes(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QString shutterText(double t)
{
    // Written as a negation so that NaN is caught as well.
    if (!(t > 0) || !std::isfinite(t)) return {};
    if (t >= 1) {
        // Rounding comes before the choice of form: 2.04 gives 20 tenths and "2s", 2.5 gives 25
        // and "2.5s".
        const double tenths = std::round(t * 10); // halves away from zero
        if (!fitsInt64(tenths)) return {};
        if (std::fmod(tenths, 10) == 0) return QString::number(qint64(tenths / 10)) + QLatin1Char('s');
        return QString::asprintf("%.1f", tenths / 10) + QLatin1Char('s');
    }
    // 0.004 gives "1/250". For a tiny time the division can overflow to infinity, which the range
    // check turns into the empty text.
    const double denominator = std::round(1 / t);
    if (!fitsInt64(denominator)) return {};
    return QStringLiteral("1/") + QString::number(qint64(denominator));
}

std::optional<photo::PhotoCoordinate> coordinate(const platform::ImageProperties::Gps& gps)
{
    auto latitude = number(gps.latitude);
    auto longitude = number(gps.longitude);
    if (!latitude || !longitude) return std::nullopt;
    // The absolute value keeps an already negative latitude marked "S" negative: 33.9 and -33.9
    // both give -33.9.
    if (text(gps.latitudeRef).toUpper() == QLatin1String("S")) latitude = -std::abs(*latitude);
    if (text(gps.longitudeRef).toUpper() == QLatin1String("W")) longitude = -std::abs(*longitude);
    if (!(std::abs(*latitude) <= 90) || !(std::abs(*longitude) <= 180)) return std::nullopt;
    return photo::PhotoCoordinate{*latitude, *longitude};
}

std::optional<QString> title(const platform::ImageProperties& properties)
{
    for (const PropertyValue* candidate :
         {&properties.iptc.objectName, &properties.xmp.title, &properties.xmp.firstTitle}) {
        // A blank title counts as absent, so the next source is tried.
        const QString trimmed = text(*candidate).trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    return std::nullopt;
}

std::optional<platform::Date> exifDate(const QString& text)
{
    // The whole text must be the pattern: digits where digits belong, the separators in place.
    static const QString pattern = QStringLiteral("dddd:dd:dd dd:dd:dd");
    if (text.size() != pattern.size()) return std::nullopt;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool wantsDigit = pattern[i] == QLatin1Char('d');
        const QChar c = text[i];
        if (wantsDigit ? !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) : c != pattern[i]) return std::nullopt;
    }
    auto field = [&](int from, int length) { return text.mid(from, length).toInt(); };
    const QDate date(field(0, 4), field(5, 2), field(8, 2));
    const QTime time(field(11, 2), field(14, 2), field(17, 2));
    // The pattern checks only digits, so "2023:02:30 10:00:00" gets this far and is refused as no
    // real date.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    const std::optional<qint64> instant = localTimeToMSecsSinceEpoch(date, time);
    if (!instant) return std::nullopt;
    return platform::Date::fromUnixSeconds(double(*instant) / 1000.0);
}

} // namespace borealith::library::MetadataValues
