#pragma once

// Drawing a contact-sheet page and turning it into a file: the page is drawn step by step on a
// strand of the worker pool while its frame images are asked for one at a time, in slot order,
// on the calling (main) thread; a finished page is encoded as JPEG or PNG and named for its
// place in the sheet.

#include "contactsheet/ContactSheetPageDrawing.h"
#include "framemodel/ExportFormat.h"
#include "platform/tasks/CancellationToken.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace borealith::contactsheet::ContactSheetRenderer {

// The frame image of a sheet index, or none (the slot is then drawn as an empty frame).
using ImageSource = std::function<QCoro::Task<std::optional<QImage>>(qint64 sheetIndex)>;

// The source asked for sheet index i starts the loads of the next `lookahead` indices of
// `frames` too, and answers each later request from the load already running: the next image
// waits in the loader's queue while the page draws the last one. Each index is loaded once; a
// page asks for each of its indices once, in order.
ImageSource prefetching(ImageSource source, FrameRange frames, int lookahead);

// Draws the page. Throws FrameRenderError(renderFailed) when no bitmap can be made, and
// CancellationError when `token` is cancelled before a slot; no partial page is returned.
QCoro::Task<QImage> renderPage(ContactSheetPageContent content, ImageSource images,
                               platform::CancellationToken token = {});

// PNG for png, JPEG at `quality` (0 … 1) for every other format. Throws
// FrameRenderError(encodeFailed) for an empty image or when the codec fails, so a page that
// was not drawn never becomes an empty file.
QByteArray encode(const QImage& page, framemodel::ExportFormat format, double quality);

// "contact-sheet.jpg" for a sheet of one page, else "contact-sheet-<page from 1>.jpg"; "png"
// for the png format.
QString fileName(int pageIndex, int pageCount, framemodel::ExportFormat format);

// The MIME name of an encoded page.
QString contentType(framemodel::ExportFormat format);

} // namespace borealith::contactsheet::ContactSheetRenderer
