/*
 * Maps each MakerPage to its web address through a table built on the first call.
 */
#include "appcore/MakerWebAddresses.h"

#include <array>

namespace borealith::appcore {

const QUrl& makerWebAddress(MakerPage page)
{
    // Must keep MakerPage's order: support has value 2 and picks the third entry.
    static const std::array<QUrl, 5> addresses{
        QUrl(QStringLiteral("https://borealith.app/privacy")), QUrl(QStringLiteral("https://borealith.app/terms")),
        QUrl(QStringLiteral("https://borealith.app/support")), QUrl(QStringLiteral("https://borealith.app/guides")),
        QUrl(QStringLiteral("https://borealith.app/changelog"))};
    return addresses[std::size_t(page)];
}

} // namespace borealith::appcore
