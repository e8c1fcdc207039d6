#pragma once

// The save dialog of every single-file export (framed photo, sequence card, magazine cover,
// contact sheet): before it accepts a file that is already there, it asks whether the export may
// replace it. A photo being exported, a photo of the library or a file the app did not write is
// refused with the reason, and a free name beside it offered instead; an earlier export is
// replaced only after the dialog's own "replace?" question. A folder typed as the name opens that
// folder; a folder that does not exist is named and the dialog stays open.

#include "l10n/AppLanguage.h"
#include "render/ExportTarget.h"

#include <QFileDialog>

#include <optional>

namespace borealith::framing {

class ExportFileDialog : public QFileDialog {
public:
    // Its own questions are written in `language`.
    ExportFileDialog(QWidget* parent, const QString& title, render::ExportTargetRules rules,
                     l10n::AppLanguage language);

    // The file chosen, once the dialog was accepted.
    std::optional<QString> chosenFile() const { return m_chosen; }

    void accept() override;

private:
    // Says, over the dialog, that the folder typed does not exist; the dialog stays open.
    void tellMissingFolder(const QString& folder);
    // Asks, over the dialog, whether to take `alternative` instead of the refused `target`.
    bool offerAlternative(const QString& target, render::ExportTargetRefusal refusal, const QString& alternative);

    render::ExportTargetRules m_rules;
    l10n::AppLanguage m_language;
    std::optional<QString> m_chosen;
};

} // namespace borealith::framing
