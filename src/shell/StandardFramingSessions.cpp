/*
 * Puts together a framing session from the window's stores and the standard services, with the
 * panels it asks the user through. The panels and the wrapper around each photo library are made
 * on first use and shared by later sessions.
 */
#include "shell/StandardFramingSessions.h"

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

// The panels open over whichever window is active when the export asks.
class ActiveWindowFolderChooser final : public render::BatchExportDirectoryChooser {
public:
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) override
    {
        return framing::BatchExportFolderDialog(QApplication::activeWindow()).chooseDirectory(title, confirmLabel);
    }
};

class ActiveWindowSavePanel final : public framing::ExportSavePanel {
public:
    std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                          const render::ExportTargetRules& rules) override
    {
        return framing::ExportSaveDialog(QApplication::activeWindow()).chooseSaveFile(filename, contentType, rules);
    }
};

struct Panels {
    ActiveWindowFolderChooser folderChooser;
    ActiveWindowSavePanel savePanel;
    // Takes a function, not a widget, so the active window can be looked up after this struct was
    // built.
    framing::SharePickerMenu sharePicker{[] { return QApplication::activeWindow(); }};
    framing::FileManagerRevealer revealer;
};

Panels& panels()
{
    // Never deleted, so references held by sessions stay good and nothing is torn down after
    // QApplication at exit.
    static auto* shared = new Panels;
    return *shared;
}

framing::FramingLibrary& framingLibrary(library::PhotoLibraryStore& store)
{
    static std::map<library::PhotoLibraryStore*, std::unique_ptr<framing::LibraryStoreFraming>> libraries;
    // For a store not seen before, this inserts an empty pointer that the next line fills through
    // the reference. The wrapper sits on the heap, so adding another store does not move it.
    auto& slot = libraries[&store];
    if (!slot) slot = std::make_unique<framing::LibraryStoreFraming>(store);
    return *slot;
}

} // namespace

// The library, preferences, recipe store pointers are dereferenced unchecked and must be set
// before the call.
std::shared_ptr<framing::FramingSession> makeStandardFramingSession(const browser::AppStores& stores,
                                                                    const QList<QUuid>& targets, const QUuid& current)
{
    Panels& shared = panels();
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
