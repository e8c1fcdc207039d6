#pragma once

// Preparing a page for drawing, on the main thread: its five texts (counted over the whole
// sheet) and, for the maker-logo style, the maker's logo in the variant for the paper.

#include "contactsheet/ContactSheetDefaults.h"
#include "contactsheet/ContactSheetPageDrawing.h"

namespace borealith::contactsheet {

ContactSheetPageContent preparePage(ContactSheetRenderer::FrameRange frames,
                                    const ContactSheetConfiguration& configuration,
                                    const ContactSheetDefaults& defaults, qint64 sheetPhotoCount, qint64 longEdge);

} // namespace borealith::contactsheet
