/*
 * Tests an address against the web-page rules, then hands it to the desktop or, when one is
 * installed, to a test's replacement opener.
 */
#include "updates/WebLink.h"

#include <QDesktopServices>

namespace borealith::updates {

namespace {

std::function<bool(const QUrl&)>& testOpener()
{
    // Starts empty, and an empty std::function tests false, so the desktop is used.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

} // namespace

bool isOpenableWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty();
}

bool openWebLink(const QUrl& url)
{
    if (!isOpenableWebLink(url)) return false;
    if (testOpener()) return testOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setWebLinkOpenerForTesting(std::function<bool(const QUrl&)> opener)
{
    testOpener() = std::move(opener);
}

} // namespace borealith::updates
