#pragma once

// The library store's collaborators as the app wires them: the shared per-folder index store,
// the shared thumbnail cache, the metadata reader and the folder walk. Collaborators that are
// not wired here leave their feature off (no watching, no lasting access grants).

#include "library/store/LibraryServices.h"

namespace borealith::library {

class PhotoIndexStore;

// Over a given index store (the shared one when none).
std::shared_ptr<IndexStorage> makeIndexStorage(PhotoIndexStore* store = nullptr);

LibraryServices defaultLibraryServices();

} // namespace borealith::library
