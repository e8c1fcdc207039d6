/*
 * Derives the sheet's fallback texts from its photos. of() finds the most common maker first, then
 * the most common model among that maker's photos, and joins the two into the camera text.
 */
#include "contactsheet/ContactSheetDefaults.h"

#include <QHash>

#include <cmath>

namespace borealith::contactsheet {

std::optional<QString> ContactSheetDefaults::mostCommon(const QStringList& texts)
{
    QStringList trimmed;
    for (const QString& text : texts) {
        QString t = text.trimmed();
        if (!t.isEmpty()) trimmed.append(std::move(t));
    }
    if (trimmed.isEmpty()) return std::nullopt;
    QHash<QString, int> counts;
    for (const QString& text : trimmed) ++counts[text];
    QString best = trimmed.first();
    // Walks the list and not the hash, whose order is unspecified. The strict comparison keeps the
    // earlier text on a tie: B, A, A, B gives B.
    for (const QString& text : trimmed)
        if (counts.value(text) > counts.value(best)) best = text;
    return best;
}

std::optional<platform::Date> ContactSheetDefaults::earliest(const std::vector<photo::PhotoAsset>& photos)
{
    std::optional<platform::Date> earliest;
    for (const photo::PhotoAsset& photo : photos) {
        const std::optional<platform::Date>& date = photo.metadata.captureDate;
        // A date that is not a finite number counts as no date, so it can never become the
        // earliest.
        if (!date || !std::isfinite(date->secondsSinceReferenceDate)) continue;
        if (!earliest || *date < *earliest) earliest = date;
    }
    return earliest;
}

ContactSheetDefaults ContactSheetDefaults::of(const std::vector<photo::PhotoAsset>& photos)
{
    std::vector<std::pair<QString, QString>> cameras;
    cameras.reserve(photos.size());
    QStringList makers;
    for (const photo::PhotoAsset& photo : photos) {
        cameras.push_back(photo.metadata.cameraMakerAndModel());
        makers.append(cameras.back().first);
    }

    ContactSheetDefaults result;
    result.maker = mostCommon(makers).value_or(QString());
    // Models are counted for the chosen maker only, so both texts belong together: maker A with
    // models X, Y, Y and maker B with Z give A and Y, even if Z is common elsewhere.
    QStringList models;
    for (const auto& [maker, model] : cameras)
        if (maker == result.maker) models.append(model);
    result.makerLogoModel = mostCommon(models).value_or(QString());

    if (result.makerLogoModel.isEmpty()) {
        result.camera = result.maker;
    } else if (!result.maker.isEmpty() && result.makerLogoModel.contains(result.maker, Qt::CaseInsensitive)) {
        // "Canon" and "Canon EOS R5" read Canon EOS R5, never Canon Canon EOS R5.
        result.camera = result.makerLogoModel;
    } else {
        // Leaving out an empty part avoids a leading space when only the model is known.
        QStringList parts;
        for (const QString& part : {result.maker, result.makerLogoModel})
            if (!part.isEmpty()) parts.append(part);
        result.camera = parts.join(QLatin1Char(' '));
    }
    result.date = earliest(photos);
    return result;
}

} // namespace borealith::contactsheet
