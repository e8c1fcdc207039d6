#pragma once

// Folders the system refuses to list, for tests run as root (who reads every folder, whatever
// its mode): subfolders are opened as for a user without the right to read those named "locked".

#include "library/store/FolderWalk.h"

#include <cerrno>
#include <cstring>

namespace borealith::testing {

inline int openRefusingLockedFolders(int parent, const char* name)
{
    if (std::strcmp(name, "locked") == 0) {
        errno = EACCES;
        return -1;
    }
    return library::openSubfolder(parent, name);
}

} // namespace borealith::testing
