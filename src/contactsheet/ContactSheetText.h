#pragma once

// The five texts one page prints, made from the settings and what the photos suggest: the
// edge printing, the logo text, the title, the subtitle and the info line.

#include "contactsheet/ContactSheetConfiguration.h"
#include "contactsheet/ContactSheetDefaults.h"
#include "platform/json/Date.h"

#include <QString>

namespace borealith::contactsheet {

struct ContactSheetText {
    QString edge;
    QString logo;
    QString title;
    QString subtitle;
    QString info;

    // `frameCount` is the number of photos of the whole sheet, not of one page; `today` is the
    // date the info line shows when the photos have none.
    static ContactSheetText make(const ContactSheetConfiguration& configuration, const ContactSheetDefaults& defaults,
                                 qint64 frameCount, platform::Date today = platform::Date::now());

    // "yyyy-MM-dd" in the local time zone, Gregorian, with Western digits.
    static QString dateText(platform::Date date);

    friend bool operator==(const ContactSheetText&, const ContactSheetText&) = default;
};

} // namespace borealith::contactsheet
