#pragma once

// "Show in File Manager" for every window: the files are shown selected in the desktop's file
// manager, and when neither a file manager nor the desktop's application for folders answers,
// a notice over the window says so and where they are (the paths can be selected and copied).
//
//   ui::revealInFileManager(paths, this);

#include "l10n/AppLanguage.h"
#include "platform/desktop/FileManager.h"

#include <QStringList>

#include <optional>

class QWidget;

namespace borealith::ui {

// The notice goes over `anchor`'s window (the active window when there is none or it has gone),
// written in `language` (the language in effect when none is given).
void revealInFileManager(const QStringList& paths, QWidget* anchor = nullptr,
                         std::optional<l10n::AppLanguage> language = std::nullopt,
                         platform::RevealServices services = {});

// The notice's text: that the files could not be shown, and where they are.
QString revealFailureNotice(const QStringList& paths, l10n::AppLanguage language);

} // namespace borealith::ui
