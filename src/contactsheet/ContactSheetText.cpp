/*
 * Works out the printed texts from the settings and the photos' defaults. An empty result means
 * the page drawing leaves that text out.
 */
#include "contactsheet/ContactSheetText.h"

#include "framemodel/TrimmedText.h"

#include <QStringList>

namespace borealith::contactsheet {

using framemodel::trimmedText;

QString ContactSheetText::dateText(platform::Date date)
{
    // The day depends on the local zone: 23:30 UTC prints the next day's date in a zone one hour
    // ahead.
    return date.toQDateTime().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

ContactSheetText ContactSheetText::make(const ContactSheetConfiguration& configuration,
                                        const ContactSheetDefaults& defaults, qint64 frameCount, platform::Date today)
{
    const QString makerCaps = defaults.maker.toUpper();
    ContactSheetText text;
    text.edge = configuration.showsEdgeText ? trimmedText(configuration.edgeText, makerCaps) : QString();
    text.logo = trimmedText(configuration.logoText, makerCaps);
    text.title = trimmedText(configuration.title, defaults.camera);
    // Unlike the title, the subtitle takes nothing from the photos, so a blank one stays empty.
    text.subtitle = configuration.subtitle.trimmed();

    // Only items that are shown enter the list, so no stray separator appears: a blank author and
    // a hidden date leave just "36 frames".
    QStringList items;
    if (const QString author = configuration.author.trimmed(); !author.isEmpty()) items.append(author);
    if (configuration.showsDate) items.append(dateText(defaults.date.value_or(today)));
    if (configuration.showsFrameCount)
        items.append(frameCount == 1 ? QStringLiteral("1 frame") : QStringLiteral("%1 frames").arg(frameCount));
    text.info = items.join(QStringLiteral("  \u00B7  "));
    return text;
}

} // namespace borealith::contactsheet
