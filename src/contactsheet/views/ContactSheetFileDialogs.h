#pragma once

// The dialogs of a contact-sheet export on the desktop: a save dialog for one page, the batch
// export's folder dialog for several, and the file manager to show what was written.

#include "l10n/AppLanguage.h"
#include "contactsheet/ContactSheetExport.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace borealith::contactsheet {

class ContactSheetFileDialogs : public ContactSheetExportPanels {
public:
    // `language` is read when a dialog opens, so the dialogs follow the interface language.
    ContactSheetFileDialogs(QWidget* parent, std::function<l10n::AppLanguage()> language)
        : m_parent(parent), m_language(std::move(language))
    {
    }

    std::optional<QString> chooseSaveFile(const QString& fileName, const render::ExportTargetRules& rules) override;
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) override;
    void reveal(const QList<QString>& paths) override;

private:
    QPointer<QWidget> m_parent;
    std::function<l10n::AppLanguage()> m_language;
};

} // namespace borealith::contactsheet
