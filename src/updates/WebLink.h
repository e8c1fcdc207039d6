#pragma once

// Web pages open in the user's browser through the desktop. Only http and https addresses with a
// host leave the app; anything else (file:, javascript:, an application's own scheme) is refused,
// so a link inside release notes or a manifest can never start a program or open a local file.

#include <QUrl>

#include <functional>

namespace borealith::updates {

bool isOpenableWebLink(const QUrl& url);

// Opens `url` when it is a web page; false when refused or when the desktop could not open it.
bool openWebLink(const QUrl& url);

// Replaces the desktop while a test runs (none restores it). The replacement sees only the
// addresses that pass the check.
void setWebLinkOpenerForTesting(std::function<bool(const QUrl&)> opener);

} // namespace borealith::updates
