/*
 * Drives a contact-sheet window from loading photos through preview to export. Loading publishes
 * the sorted photos, then their thumbnails, and each relevant change goes through one scheduling
 * method that cancels the preview run before it and starts a new one. An export takes its own copy
 * of settings and photos and leaves its result as a notice. The coroutines use the model's
 * members, so after a wait they check their token, which the destructor cancels, before touching
 * the model again.
 */
#include "contactsheet/ContactSheetModel.h"

#include "contactsheet/ContactSheetExport.h"
#include "contactsheet/ContactSheetImages.h"
#include "contactsheet/ContactSheetOrder.h"
#include "contactsheet/ContactSheetPageJob.h"
#include "contactsheet/ContactSheetRenderer.h"
#include "contactsheet/ContactSheetSettingsStore.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/Sleep.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace borealith::contactsheet {

using platform::CancellationError;
using platform::CancellationToken;

ContactSheetModel::ContactSheetModel(QList<QUuid> photoIDs, ContactSheetServices services,
                                     std::function<void()> onClose)
    : m_photoIDs(std::move(photoIDs)),
      m_services(services),
      m_onClose(std::move(onClose)),
      m_configuration(loadLastConfiguration(services.defaults))
{}

ContactSheetModel::~ContactSheetModel()
{
    m_lifetime.cancel();
}

void ContactSheetModel::start()
{
    platform::assertMainThread();
    if (m_started) return;
    // Set before the preview is scheduled, because schedulePreviewIfChanged() does nothing until
    // then. Settings edited before the start are still saved.
    m_started = true;
    // Runs on by itself; it stops at its next check once the model is gone.
    platform::detach(loadPhotos(m_lifetime.child()));
    schedulePreviewIfChanged();
}

void ContactSheetModel::setConfiguration(ContactSheetConfiguration configuration)
{
    if (!m_configuration.set(std::move(configuration))) return;
    saveLastConfiguration(m_configuration.peek(), m_services.defaults);
    schedulePreviewIfChanged();
}

int ContactSheetModel::effectiveFramesPerStrip() const
{
    return ContactSheetRenderer::effectiveFramesPerStrip(configuration().framesPerStrip);
}

std::vector<ContactSheetRenderer::Page> ContactSheetModel::sheetPages() const
{
    return ContactSheetRenderer::sheetPages(qint64(photos().size()), effectiveFramesPerStrip());
}

int ContactSheetModel::pageCount() const
{
    const int f = effectiveFramesPerStrip();
    const qint64 perPage = qint64(f) * ContactSheetRenderer::stripsPerPage(f);
    // Rounds up without building the pages: 37 photos at 36 per page give (37 + 35) / 36 = 2. An
    // empty sheet counts as one page, as in sheetPages().
    return int(std::max<qint64>(1, (qint64(photos().size()) + perPage - 1) / perPage));
}

int ContactSheetModel::shownPreviewPage() const
{
    const int rendered = int(previews().size());
    // With nothing rendered the inner minimum is −1 and the outer bound makes it 0. The page asked
    // for is left as it was, so it shows again once enough pages exist.
    return std::max(0, std::min(previewPageIndex(), rendered - 1));
}

void ContactSheetModel::showPreviousPage()
{
    // Steps from the page shown, not the one asked for: with page 4 asked for and two rendered,
    // page 1 is shown and this goes to 0, where 4 − 1 would change nothing on screen.
    setPreviewPageIndex(std::max(shownPreviewPage() - 1, 0));
}

void ContactSheetModel::showNextPage()
{
    setPreviewPageIndex(std::max(0, std::min(shownPreviewPage() + 1, int(previews().size()) - 1)));
}

QCoro::Task<void> ContactSheetModel::loadPhotos(CancellationToken token)
{
    std::vector<photo::PhotoAsset> found;
    for (const QUuid& id : m_photoIDs) {
        auto metadata = m_services.library.loadMetadata(id, token);
        co_await std::move(metadata);
        if (token.isCancelled()) co_return;
        // A photo the library does not return is left out, so the sheet can hold fewer photos than
        // IDs.
        if (auto photo = m_services.library.photo(id)) found.push_back(std::move(*photo));
    }
    // Sorted before anything is published, since photos and thumbnails are matched by index from
    // here on.
    sortInSheetOrder(found);
    m_defaults.set(ContactSheetDefaults::of(found));
    // Makes canExport() true while thumbnails are still loading; an export loads its own images
    // and need not wait for them.
    m_photos.set(found);

    // At the size an export at the settings shown now needs: exporting then decodes nothing.
    const int thumbnailSize = ContactSheetImages::sheetThumbnailSize(configuration());
    std::vector<std::optional<QImage>> thumbnails;
    thumbnails.reserve(found.size());
    for (const photo::PhotoAsset& photo : found) {
        auto thumbnail = ContactSheetImages::previewThumbnail(m_services.images, photo, thumbnailSize, token);
        std::optional<QImage> image = co_await std::move(thumbnail);
        if (token.isCancelled()) co_return;
        // A failed load keeps its empty entry, otherwise every later thumbnail would move to the
        // wrong photo.
        thumbnails.push_back(std::move(image));
    }
    // The thumbnail count is part of the preview key, so it must be in place before the preview is
    // scheduled below.
    m_thumbnails.set(std::move(thumbnails));
    m_isLoading.set(false);
    schedulePreviewIfChanged();
}

void ContactSheetModel::schedulePreviewIfChanged()
{
    if (!m_started) return;
    PreviewKey key{m_configuration.peek(), qint64(m_thumbnails.peek().size()), m_defaults.peek()};
    // Compares with the last run scheduled, not the last one finished. Changing a setting and back
    // within the delay therefore starts two new runs, each cancelling the one before.
    if (m_previewKey == key) return;
    m_previewKey = std::move(key);
    if (m_previewRun) m_previewRun->cancel();
    // A child of the lifetime token, so either a newer change or the end of the model stops the
    // run.
    m_previewRun = m_lifetime.child();
    platform::detach(rebuildPreviews(*m_previewRun));
}

QCoro::Task<void> ContactSheetModel::rebuildPreviews(CancellationToken token)
{
    try {
        auto wait = platform::sleep(platform::seconds(kPreviewDelay), token,
                                    m_services.clock ? *m_services.clock : platform::Clock::system());
        co_await std::move(wait);
    } catch (const CancellationError&) {
        co_return;
    }
    // The token is tested first, as the other tests read a model that may be gone. A run that
    // comes due during loading ends here, and the one loadPhotos() schedules draws the pages.
    if (token.isCancelled() || isLoading() || photos().empty()) co_return;

    // The pages render from the thumbnails as they are now, whatever arrives meanwhile.
    const std::vector<std::optional<QImage>> snapshot = thumbnails();
    // The body never suspends, so the captured snapshot is read during the call itself.
    ContactSheetRenderer::ImageSource source = [snapshot](qint64 index) -> QCoro::Task<std::optional<QImage>> {
        if (index < 0 || index >= qint64(snapshot.size())) co_return std::nullopt;
        co_return snapshot[std::size_t(index)];
    };
    std::vector<QImage> pages;
    try {
        for (const ContactSheetRenderer::Page& page : sheetPages()) {
            // Each page takes the settings as they are when it is prepared.
            ContactSheetPageContent content =
                preparePage(page.frames, configuration(), defaults(), qint64(photos().size()), kPreviewLongEdge);
            auto render = ContactSheetRenderer::renderPage(std::move(content), source, token);
            QImage image = co_await std::move(render);
            if (token.isCancelled()) co_return;
            pages.push_back(std::move(image));
        }
    } catch (const std::exception&) {
        // A failed run keeps the pages shown; the next change tries again.
        co_return;
    }
    m_previews.set(std::move(pages));
}

void ContactSheetModel::startExport()
{
    if (isExporting() || photos().empty()) return;
    // Set before the export begins, so a second press finds it running and returns.
    m_isExporting.set(true);
    runExport(m_lifetime.child());
}

QCoro::Task<void> ContactSheetModel::runExport(CancellationToken token)
{
    ContactSheetExportRequest request{configuration(), photos(), defaults(), {}};
    // The check can be called after the store is destroyed; the QPointer is null by then and the
    // answer is false.
    request.isLibraryFile = [library = QPointer<library::PhotoLibraryStore>(&m_services.library)](const QString& path) {
        return library && library->holdsFile(path);
    };
    // Copies the photos out of the request, so it has to come before the request is moved below.
    ContactSheetExportImages images = ContactSheetImages::exportImages(m_services.images, request.photos);
    ContactSheetExportOutcome outcome;
    // Without panels the outcome stays empty: the exporting flag is cleared and no notice appears.
    if (m_panels) {
        auto run = runContactSheetExport(std::move(request), std::move(images), *m_panels, m_services.language, token);
        outcome = co_await std::move(run);
    }
    if (token.isCancelled()) co_return; // the model is gone
    m_isExporting.set(false);
    if (!outcome.notice) co_return;
    // The paths and the closing flag are stored before the notice, because setting it tells
    // observers, who may read the paths or dismiss it at once.
    m_revealPaths = outcome.revealPaths;
    m_closesAfterNotice = outcome.written;
    m_notice.set(outcome.notice);
}

void ContactSheetModel::revealExportedFiles()
{
    if (m_panels && !m_revealPaths.isEmpty()) m_panels->reveal(m_revealPaths);
}

void ContactSheetModel::dismissNotice()
{
    // The flag is cleared as it is read, so a second dismissal does not close again. An export
    // that failed part way leaves it false and the window open.
    m_notice.set(std::nullopt);
    // Last: closing may destroy the model.
    if (std::exchange(m_closesAfterNotice, false) && m_onClose) m_onClose();
}

void ContactSheetModel::cancel()
{
    // Stops no task directly; loads, preview and export end when closing destroys the model.
    if (m_onClose) m_onClose();
}

} // namespace borealith::contactsheet
