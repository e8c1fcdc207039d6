/*
 * Turns the values read from a photo into display texts and converts them to and from JSON. Camera
 * display starts from one joined text, which is split into maker and model with the help of the
 * camera code and then joined again without a repeated maker. Lens display falls back to the
 * built-in lens table when no real lens text is present. The JSON code for coordinates is here
 * too, as the metadata conversion uses it for its nested coordinate.
 */
#include "photo/PhotoMetadata.h"

#include "photo/FixedLensTable.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace borealith::photo {

namespace json = platform::json;

bool isCameraPlaceholder(const QString& text)
{
    return text == QStringView(MetadataPlaceholder::cameraNotRead) ||
        text == QStringView(MetadataPlaceholder::cameraLoadsOnRead);
}

bool isLensPlaceholder(const QString& text)
{
    return text == QStringView(MetadataPlaceholder::lensNotRead) ||
        text == QStringView(MetadataPlaceholder::lensLoadsOnRead);
}

std::pair<QString, QString> PhotoMetadata::cameraMakerAndModel() const
{
    const QString cameraText = normalizedText(camera);
    // Without this check a placeholder would be taken apart as if it were a camera name.
    if (isCameraPlaceholder(cameraText)) return {};
    const QString code = normalizedText(cameraCode);

    QString maker;
    QString model;
    // The code marks where the model starts, which matters when the maker has several words. With
    // camera "RICOH IMAGING COMPANY, LTD. RICOH GR III" and code "RICOH GR III", the maker is
    // everything before the code, less the joining space.
    if (!code.isEmpty() && code != cameraText && cameraText.endsWith(QLatin1Char(' ') + code)) {
        maker = cameraText.left(cameraText.size() - code.size() - 1);
        model = code;
    } else {
        // With no usable code the first space is the border: "Canon EOS R5" gives "Canon" and "EOS
        // R5". A single word is taken as the model, with the maker left empty.
        const qsizetype space = cameraText.indexOf(QLatin1Char(' '));
        if (space >= 0) {
            maker = cameraText.left(space);
            model = cameraText.mid(space + 1);
        } else {
            model = cameraText;
        }
    }
    // Only the first word of the maker is kept, so "RICOH IMAGING COMPANY, LTD." becomes "RICOH".
    // This must come before the prefix test below, which can then shorten "RICOH GR III" to "GR
    // III".
    maker = maker.section(QLatin1Char(' '), 0, 0);
    // "Canon" + "Canon EOS R5" shows as Canon EOS R5, not Canon Canon EOS R5.
    if (!maker.isEmpty() && maker.size() < model.size() &&
        model.toLower().startsWith(maker.toLower() + QLatin1Char(' ')))
        model = model.mid(maker.size() + 1);
    return {maker, model};
}

QString PhotoMetadata::displayCamera() const
{
    const auto [maker, model] = cameraMakerAndModel();
    QStringList parts;
    if (!maker.isEmpty()) parts << maker;
    if (!model.isEmpty()) parts << model;
    // Both parts are empty for a placeholder, so its own text is shown here; an empty camera stays
    // empty.
    if (parts.isEmpty()) return normalizedText(camera);
    return parts.join(QLatin1Char(' '));
}

QString PhotoMetadata::displayLens() const
{
    const QString trimmed = lens.trimmed();
    if (!trimmed.isEmpty() && !isLensPlaceholder(trimmed)) return trimmed;
    // Unlike the camera, a lens placeholder is never shown. The code "X100V" gives "FUJINON 23mm
    // F2", and a camera not in the table gives the empty text.
    return fixedLensName(cameraCode).value_or(QString());
}

QString PhotoMetadata::pixelSizeText() const
{
    if (pixelWidth > 0 && pixelHeight > 0)
        return QString::number(pixelWidth) + QStringLiteral(" × ") + QString::number(pixelHeight);
    return QStringLiteral("尺寸未知");
}

namespace {

// Rounds to `digits` fraction digits with ties to even, then formats in the user's locale.
QString localizedNumber(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    // nearbyint follows the current rounding mode, ties to even by default: with 0 digits, 34.5
    // gives 34 and 35.5 gives 36, where std::round would give 35 for the first.
    const double rounded = std::nearbyint(value * scale) / scale;
    return QLocale().toString(rounded, 'f', digits);
}

} // namespace

QString PhotoMetadata::exposureSummary() const
{
    QStringList parts;
    // QString::number adds no group separators, so 12800 stays "12800" in every locale.
    if (iso) parts << QStringLiteral("ISO ") + QString::number(*iso);
    if (focalLength) parts << localizedNumber(*focalLength, 0) + QStringLiteral(" mm");
    if (aperture) parts << QStringLiteral("ƒ/") + localizedNumber(*aperture, 1);
    if (shutter) parts << *shutter;
    if (parts.isEmpty()) return QStringLiteral("暂无曝光数据");
    return parts.join(QStringLiteral(" · "));
}

void to_json(json::Json& j, const PhotoCoordinate& value)
{
    j = json::Json{{"latitude", value.latitude}, {"longitude", value.longitude}};
}

void from_json(const json::Json& j, PhotoCoordinate& value)
{
    value.latitude = json::getRequired<double>(j, "latitude");
    value.longitude = json::getRequired<double>(j, "longitude");
}

void to_json(json::Json& j, const PhotoMetadata& value)
{
    j = json::Json::object();
    j["camera"] = value.camera;
    j["cameraCode"] = value.cameraCode;
    j["lens"] = value.lens;
    // Values stored with putOptional are read back with getOptional below; the rest are required,
    // so their keys must be written even when the text is empty or the size is 0.
    json::putOptional(j, "iso", value.iso);
    json::putOptional(j, "aperture", value.aperture);
    json::putOptional(j, "shutter", value.shutter);
    json::putOptional(j, "focalLength", value.focalLength);
    json::putOptional(j, "captureDate", value.captureDate);
    j["location"] = value.location;
    json::putOptional(j, "coordinate", value.coordinate);
    j["pixelWidth"] = value.pixelWidth;
    j["pixelHeight"] = value.pixelHeight;
    json::putOptional(j, "title", value.title);
}

void from_json(const json::Json& j, PhotoMetadata& value)
{
    value.camera = json::getRequired<QString>(j, "camera");
    value.cameraCode = json::getRequired<QString>(j, "cameraCode");
    value.lens = json::getRequired<QString>(j, "lens");
    value.iso = json::getOptional<qint64>(j, "iso");
    value.aperture = json::getOptional<double>(j, "aperture");
    value.shutter = json::getOptional<QString>(j, "shutter");
    value.focalLength = json::getOptional<double>(j, "focalLength");
    value.captureDate = json::getOptional<platform::Date>(j, "captureDate");
    value.location = json::getRequired<QString>(j, "location");
    // The coordinate as a whole may be absent, but one that is present needs both latitude and
    // longitude.
    value.coordinate = json::getOptional<PhotoCoordinate>(j, "coordinate");
    value.pixelWidth = json::getRequired<qint64>(j, "pixelWidth");
    value.pixelHeight = json::getRequired<qint64>(j, "pixelHeight");
    value.title = json::getOptional<QString>(j, "title");
}

} // namespace borealith::photo
