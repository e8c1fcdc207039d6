#pragma once

// Asking the user for the folder of a batch export. The dialog itself lives with the widgets;
// tests answer through their own chooser.

#include <QString>

#include <optional>

namespace borealith::render {

class BatchExportDirectoryChooser {
public:
    virtual ~BatchExportDirectoryChooser() = default;
    // Runs a modal folder dialog (folders only, one selection, new folders allowed) with the
    // given title and confirm button; none when the user dismisses it.
    virtual std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) = 0;
};

// Asks `chooser` for the folder on the main thread; throws BatchExportError(cancelled) when
// the user dismisses the dialog or confirms without a folder.
QString chooseBatchExportDirectory(BatchExportDirectoryChooser& chooser);

} // namespace borealith::render
