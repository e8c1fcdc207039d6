#pragma once

// What the user is told of the files a folder scan left out, one sentence per reason, each with
// its count in the singular where the language calls it one ("1 photo file is larger than
// 4 GB"). `localize` looks a key up in the interface language; a table without a key's
// singular ("<key>#one") gives the plain key's text.

#include "library/store/LibraryServices.h"

#include <QString>

#include <functional>

namespace borealith::library {

QString skippedFilesMessage(const FolderScanSkips& skipped, const std::function<QString(const QString&)>& localize);

} // namespace borealith::library
