#pragma once

// The state of one contact-sheet window, without widgets: the settings the form edits, the
// sheet's photos and their preview thumbnails, the rendered preview pages, the page asked for,
// and the running export with the failure it may leave. Widgets read it and edit through it.
// Main thread only; every property notifies observers only when its value changes.
//
// start() loads the photos and their thumbnails one after another; every change of the
// settings, the thumbnails or the photos' defaults re-renders the preview pages 0.18 s later
// (a newer change cancels the wait), replacing the shown pages only once all are ready.
// Destroying the model cancels its loads, its preview and a running export.

#include "l10n/AppLanguage.h"
#include "contactsheet/ContactSheetConfiguration.h"
#include "contactsheet/ContactSheetDefaults.h"
#include "contactsheet/ContactSheetGeometry.h"
#include "platform/observation/Observable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"

#include <QImage>
#include <QList>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace borealith::imaging {
class PhotoImageLoader;
}
namespace borealith::library {
class PhotoLibraryStore;
}
namespace borealith::platform {
class UserDefaults;
}

namespace borealith::contactsheet {

class ContactSheetExportPanels;

struct ContactSheetServices {
    library::PhotoLibraryStore& library;
    imaging::PhotoImageLoader& images;
    platform::UserDefaults& defaults; // where the settings are remembered
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;
    platform::Clock* clock = nullptr; // the system clock when none
};

class ContactSheetModel {
public:
    static constexpr double kPreviewDelay = 0.18; // seconds
    static constexpr qint64 kPreviewLongEdge = 1600;

    // `onClose` is called by cancel() and after an export has written its files.
    ContactSheetModel(QList<QUuid> photoIDs, ContactSheetServices services, std::function<void()> onClose = {});
    ~ContactSheetModel();
    ContactSheetModel(const ContactSheetModel&) = delete;
    ContactSheetModel& operator=(const ContactSheetModel&) = delete;

    // The language of the export's notices from the next export on.
    void setLanguage(l10n::AppLanguage language) { m_services.language = language; }

    // The dialogs the export uses; set by the window before an export starts.
    void setExportPanels(ContactSheetExportPanels* panels) { m_panels = panels; }

    // Starts loading the photos and the preview (when the window is shown); once only.
    void start();

    const ContactSheetConfiguration& configuration() const { return m_configuration.get(); }
    // Stores the settings and remembers them in user defaults when they changed.
    void setConfiguration(ContactSheetConfiguration configuration);
    template <class F>
    void editConfiguration(F&& edit)
    {
        ContactSheetConfiguration changed = m_configuration.peek();
        edit(changed);
        setConfiguration(std::move(changed));
    }

    const std::vector<photo::PhotoAsset>& photos() const { return m_photos.get(); }
    const std::vector<std::optional<QImage>>& thumbnails() const { return m_thumbnails.get(); }
    const ContactSheetDefaults& defaults() const { return m_defaults.get(); }
    const std::vector<QImage>& previews() const { return m_previews.get(); }
    bool isLoading() const { return m_isLoading.get(); }
    bool isExporting() const { return m_isExporting.get(); }
    // What the last export ended with: where its pages went, or why it stopped.
    const std::optional<QString>& notice() const { return m_notice.get(); }
    // The files the last export wrote, which the notice offers to show; empty when none.
    const QList<QString>& revealPaths() const { return m_revealPaths; }
    // Shows revealPaths() selected in the file manager.
    void revealExportedFiles();
    // The notice has been seen; after an export that wrote every page the window then closes.
    void dismissNotice();
    int previewPageIndex() const { return m_previewPageIndex.get(); }
    void setPreviewPageIndex(int index) { m_previewPageIndex.set(index); }

    int effectiveFramesPerStrip() const;
    std::vector<ContactSheetRenderer::Page> sheetPages() const;
    int pageCount() const;
    // The preview page shown: the page asked for, held to the pages rendered.
    int shownPreviewPage() const;
    void showPreviousPage();
    void showNextPage();
    bool canExport() const { return !isExporting() && !photos().empty(); }

    // The export button: renders and writes every page; nothing while an export runs.
    void startExport();
    // The cancel button.
    void cancel();

private:
    struct PreviewKey {
        ContactSheetConfiguration configuration;
        qint64 photoCount = 0;
        ContactSheetDefaults defaults;
        friend bool operator==(const PreviewKey&, const PreviewKey&) = default;
    };

    QCoro::Task<void> loadPhotos(platform::CancellationToken token);
    void schedulePreviewIfChanged();
    QCoro::Task<void> rebuildPreviews(platform::CancellationToken token);
    QCoro::Task<void> runExport(platform::CancellationToken token);

    QList<QUuid> m_photoIDs;
    ContactSheetServices m_services;
    std::function<void()> m_onClose;
    ContactSheetExportPanels* m_panels = nullptr;

    platform::Observable<ContactSheetConfiguration> m_configuration;
    platform::Observable<std::vector<photo::PhotoAsset>> m_photos;
    platform::AlwaysNotifying<std::vector<std::optional<QImage>>> m_thumbnails;
    platform::Observable<ContactSheetDefaults> m_defaults;
    platform::AlwaysNotifying<std::vector<QImage>> m_previews;
    platform::Observable<bool> m_isLoading{true};
    platform::Observable<bool> m_isExporting{false};
    platform::Observable<std::optional<QString>> m_notice;
    QList<QString> m_revealPaths;
    bool m_closesAfterNotice = false;
    platform::Observable<int> m_previewPageIndex{0};

    // Cancelled when the model goes: every task of the model stops at its next check.
    platform::CancellationToken m_lifetime;
    std::optional<platform::CancellationToken> m_previewRun;
    std::optional<PreviewKey> m_previewKey;
    bool m_started = false;
};

} // namespace borealith::contactsheet
