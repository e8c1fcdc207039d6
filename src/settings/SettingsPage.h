#pragma once

// The base of the settings window's pages: a column of form sections built once in the language
// of the moment (the window builds the page again when the language changes), and the
// observations that keep its controls on the preferences.

#include "l10n/AppLanguage.h"
#include "settings/SettingsContext.h"
#include "settings/form/Bindings.h"

#include <QWidget>

class QVBoxLayout;

namespace borealith::settings {

class SettingsPage : public QWidget {
public:
    SettingsPage(SettingsContext context, QWidget* parent = nullptr);

protected:
    // The translated text of `key`.
    QString text(const QString& key) const;
    ui::SectionCard* addSection(const QString& headerKey = {}, const QString& footerKey = {});
    // Places a block of sections of its own below the others.
    void addContent(QWidget* content);

    SettingsContext m_context;
    l10n::AppLanguage m_language;
    Tokens m_tokens;

private:
    QVBoxLayout* m_layout = nullptr;
};

} // namespace borealith::settings
