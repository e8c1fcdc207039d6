#pragma once

// The maker's web pages that the app links to: the Help menu opens the guides, changelog and
// support pages; the settings window's about page links to all five.

#include <QUrl>

namespace borealith::appcore {

enum class MakerPage { privacyPolicy, termsOfService, support, guides, changelog };

// The page's address, made once for the life of the process.
const QUrl& makerWebAddress(MakerPage page);

} // namespace borealith::appcore
