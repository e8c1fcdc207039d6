/*
 * Builds the summary from two groups, camera and exposure, each assembled from the metadata values
 * that are present. Exposure values are joined by spaces and the groups by a middle dot; an empty
 * group is left out, so no separator is left dangling.
 */
#include "browser/model/ShootingParameters.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace borealith::browser {

namespace {

QString cameraPart(const photo::PhotoMetadata& metadata)
{
    const auto [maker, model] = metadata.cameraMakerAndModel();
    // Avoids naming the maker twice: "Canon" with "Canon EOS R5" gives "Canon EOS R5", while
    // "SONY" with "ILCE-7M4" gives both.
    if (maker.isEmpty() || model.contains(maker, Qt::CaseInsensitive)) return model;
    QStringList parts;
    if (!maker.isEmpty()) parts << maker;
    if (!model.isEmpty()) parts << model;
    return parts.join(QLatin1Char(' '));
}

// Leading and trailing blanks and tabs, but not line breaks.
QString trimmedOfSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto isSpace = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r'); };
    while (start < end && isSpace(text[start])) ++start;
    while (end > start && isSpace(text[end - 1])) --end;
    return text.mid(start, end - start);
}

QStringList exposureParts(const photo::PhotoMetadata& metadata)
{
    // The C locale keeps a point as the decimal separator whatever language the system uses.
    const QLocale posix = QLocale::c();
    QStringList parts;
    if (metadata.focalLength && *metadata.focalLength > 0)
        parts << posix.toString(std::round(*metadata.focalLength), 'f', 0) + QStringLiteral("mm");
    if (metadata.aperture && *metadata.aperture > 0) {
        QString value = posix.toString(*metadata.aperture, 'f', 1);
        // Whole stops lose their decimal: 4 becomes "4.0", then "f/4", while 2.8 stays "f/2.8".
        if (value.endsWith(QStringLiteral(".0"))) value.chop(2);
        parts << QStringLiteral("f/") + value;
    }
    if (metadata.shutter) {
        const QString shutter = trimmedOfSpaces(*metadata.shutter);
        // The unit is added when the text lacks it, so "1/250" and "1/250s" both give "1/250s";
        // text of nothing but blanks is skipped.
        if (!shutter.isEmpty()) parts << (shutter.endsWith(QLatin1Char('s')) ? shutter : shutter + QLatin1Char('s'));
    }
    if (metadata.iso) parts << QStringLiteral("ISO") + QString::number(*metadata.iso);
    return parts;
}

} // namespace

QString shootingParametersText(const photo::PhotoMetadata& metadata)
{
    QStringList parts;
    if (const QString camera = cameraPart(metadata); !camera.isEmpty()) parts << camera;
    if (const QString exposure = exposureParts(metadata).join(QLatin1Char(' ')); !exposure.isEmpty()) parts << exposure;
    return parts.join(QStringLiteral(" · "));
}

} // namespace borealith::browser
