#pragma once

// What a sheet's photos suggest for the texts the user leaves empty: the most common maker,
// the camera text, the model that picks the maker logo, and the earliest capture date.

#include "photo/PhotoAsset.h"
#include "platform/json/Date.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace borealith::contactsheet {

struct ContactSheetDefaults {
    QString maker;
    QString camera;
    QString makerLogoModel;
    std::optional<platform::Date> date;

    // The defaults of the photos, taken in sheet order.
    static ContactSheetDefaults of(const std::vector<photo::PhotoAsset>& photos);

    // The most frequent of the texts once trimmed (blank ones dropped); among equally frequent
    // texts the one seen first. None when no text is left.
    static std::optional<QString> mostCommon(const QStringList& texts);
    // The earliest capture date of the photos, none when no photo has one.
    static std::optional<platform::Date> earliest(const std::vector<photo::PhotoAsset>& photos);

    friend bool operator==(const ContactSheetDefaults&, const ContactSheetDefaults&) = default;
};

} // namespace borealith::contactsheet
