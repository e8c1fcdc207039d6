#pragma once

// The export of a framing session: every target of a plan rendered and written into a folder
// the user picks (several outputs), a file picked in the save panel (one output) or a fresh
// share folder handed to the share picker; progress per written output and one notice at the
// end. Its state is observable: whether it runs, its progress, the notice of the last export
// and what the notice's link reveals. Main thread only.

#include "framing/ExportPanels.h"
#include "framing/ExportPlan.h"
#include "framing/FramingLibrary.h"
#include "framing/FramingRenderer.h"
#include "platform/observation/Observable.h"
#include "platform/tasks/CancellationToken.h"

#include <QString>

#include <memory>
#include <optional>

namespace borealith::appcore {
class AppPreferences;
}

namespace borealith::render {
class ExportFileWriter;
class ShareFileWriter;
} // namespace borealith::render

namespace borealith::framing {

class ExportRun;

// Export progress: outputs written of the outputs planned; (0, 0) while idle.
struct ExportProgress {
    int done = 0;
    int total = 0;
    friend bool operator==(const ExportProgress&, const ExportProgress&) = default;
};

class FramingExport {
public:
    struct Services {
        FramingLibrary& library;
        FramingRenderer& renderer;
        ExportPanels panels;
        render::ShareFileWriter& shareWriter;
        // Where saved and batch files are written.
        render::ExportFileWriter& writer;
        // The language of the notices.
        appcore::AppPreferences& preferences;
    };

    explicit FramingExport(Services services);

    FramingExport(const FramingExport&) = delete;
    FramingExport& operator=(const FramingExport&) = delete;

    bool isExporting() const { return m_isExporting.get(); }
    ExportProgress progress() const { return m_progress.get(); }
    const std::optional<QString>& notice() const { return m_notice.get(); }
    const std::optional<QString>& revealURL() const { return m_revealURL.get(); }

    // Exports `plan`: one output to a file chosen in the save panel, several into a folder
    // chosen in the folder panel, or everything through the share picker. Ignored while an
    // export runs: busy from this call on. The run holds `exporter` until it ends; an owner
    // hands in a pointer that shares its own ownership, so that a running export keeps it alive.
    static void start(std::shared_ptr<FramingExport> exporter, std::shared_ptr<const ExportPlan> plan, bool share);
    // Stops a running export after the output being written; the export ends quietly.
    void cancel();
    // Shows revealURL in the file manager, when there is one.
    void revealFiles();
    // The notice has been seen: it goes, and with `forgetReveal` what its link showed goes too.
    void dismissNotice(bool forgetReveal);

private:
    friend class ExportRun;

    void setNotice(std::optional<QString> notice) { m_notice.set(std::move(notice)); }
    void setRevealURL(std::optional<QString> url) { m_revealURL.set(std::move(url)); }
    void setProgress(ExportProgress progress) { m_progress.set(progress); }
    void finish();

    Services m_services;
    platform::Observable<bool> m_isExporting{false};
    platform::AlwaysNotifying<ExportProgress> m_progress;
    platform::Observable<std::optional<QString>> m_notice;
    platform::Observable<std::optional<QString>> m_revealURL;
    platform::CancellationToken m_token;
};

} // namespace borealith::framing
