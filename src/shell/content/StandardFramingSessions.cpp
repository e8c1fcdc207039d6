/*
 * Assembles a framing session from the app's stores and a set of long-lived services. The export
 * panels are made once per preferences object and the framing library once per photo store, both
 * on first use and then kept in static maps, so sessions over the same stores share them. The
 * panels look up the parent window and the language at each call, which lets one set serve
 * whichever window is active.
 */
#include "shell/content/StandardFramingSessions.h"

#include "appcore/AppPreferences.h"
#include "framing/FramingLibrary.h"
#include "framing/FramingRenderer.h"
#include "framing/FramingSession.h"
#include "framing/views/BatchExportFolderDialog.h"
#include "framing/views/ExportSaveDialog.h"
#include "framing/views/SharePickerMenu.h"
#include "platform/tasks/Clock.h"
#include "render/ExportFileWriter.h"
#include "render/ShareFileWriter.h"

#include <QApplication>

#include <map>

namespace borealith::shell {

namespace {

// The panels open over whichever window is active when the export asks, in the language of the
// preferences at that moment.
class ActiveWindowFolderChooser final : public render::BatchExportDirectoryChooser {
public:
    explicit ActiveWindowFolderChooser(const appcore::AppPreferences& preferences) : m_preferences(preferences) {}
    // The dialog is a temporary that lasts for this one call. With no active window in the app, Qt
    // returns null and the dialog gets no parent.
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) override
    {
        return framing::BatchExportFolderDialog(QApplication::activeWindow(), m_preferences.language())
            .chooseDirectory(title, confirmLabel);
    }

private:
    // Held by reference, so a change of language shows at the next panel; the preferences must
    // outlive this object.
    const appcore::AppPreferences& m_preferences;
};

class ActiveWindowSavePanel final : public framing::ExportSavePanel {
public:
    explicit ActiveWindowSavePanel(const appcore::AppPreferences& preferences) : m_preferences(preferences) {}
    std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                          const render::ExportTargetRules& rules) override
    {
        return framing::ExportSaveDialog(QApplication::activeWindow(), m_preferences.language())
            .chooseSaveFile(filename, contentType, rules);
    }

private:
    const appcore::AppPreferences& m_preferences;
};

// Groups what a session needs for its panels. Sessions are handed these members themselves, so the
// set has to stay at one address.
struct Panels {
    explicit Panels(const appcore::AppPreferences& preferences)
        : folderChooser(preferences),
          savePanel(preferences),
          sharePicker([] { return QApplication::activeWindow(); },
                      [&preferences] { return preferences.language(); })
    {}
    ActiveWindowFolderChooser folderChooser;
    ActiveWindowSavePanel savePanel;
    framing::SharePickerMenu sharePicker;
    framing::FileManagerRevealer revealer;
};

// One set per preferences object, kept for the process as the sessions may outlive a window.
Panels& panels(const appcore::AppPreferences& preferences)
{
    // Keyed by address and never erased: each set refers to its preferences object, which must
    // therefore live as long as the set is used. The unique_ptr keeps a set in place as the map
    // grows.
    static std::map<const appcore::AppPreferences*, std::unique_ptr<Panels>> shared;
    auto& slot = shared[&preferences];
    if (!slot) slot = std::make_unique<Panels>(preferences);
    return *slot;
}

framing::FramingLibrary& framingLibrary(library::PhotoLibraryStore& store)
{
    static std::map<library::PhotoLibraryStore*, std::unique_ptr<framing::LibraryStoreFraming>> libraries;
    auto& slot = libraries[&store];
    if (!slot) slot = std::make_unique<framing::LibraryStoreFraming>(store);
    return *slot;
}

} // namespace

std::shared_ptr<framing::FramingSession> makeStandardFramingSession(const browser::AppStores& stores,
                                                                    const QList<QUuid>& targets, const QUuid& current)
{
    // The preferences, library and recipe store are dereferenced unchecked, so all three must be
    // set in `stores`.
    Panels& shared = panels(*stores.preferences);
    return framing::FramingSession::create(
        {framingLibrary(*stores.library), *stores.preferences, *stores.recipeStore},
        {framing::StandardFramingRenderer::shared(),
         {shared.folderChooser, shared.savePanel, shared.sharePicker, shared.revealer},
         render::ShareFileWriter::shared(),
         platform::Clock::system(),
         render::ExportFileWriter::standard()},
        targets, current);
}

} // namespace borealith::shell
