#include "library/store/LocalizedCompare.h"

#include <QCollator>
#include <QLocale>

namespace borealith::library {

int localizedStandardCompare(const QString& a, const QString& b)
{
    // The C locale's collator compares code units and ignores numeric mode; a file manager's
    // order needs real collation, so fall back to English there.
    thread_local QCollator collator = [] {
        QLocale locale;
        if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator made(locale);
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator.compare(a, b);
}

} // namespace borealith::library
