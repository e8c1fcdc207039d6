#pragma once

// Qt's own texts (the colour and file dialogs, message-box buttons, a text field's context menu)
// in the interface language: the "qtbase" catalogue of Qt's translations folder for that
// language, installed on the application; English installs none. Swapping the catalogue sends
// every widget QEvent::LanguageChange, so an open Qt dialog retranslates at once.
//
//   token = ObservationToken([&] { QtTranslations::shared().apply(preferences.language()); });
//
// Main thread only.

#include "l10n/AppLanguage.h"

#include <QString>

#include <memory>
#include <optional>

class QTranslator;

namespace borealith::ui {

class QtTranslations {
public:
    static QtTranslations& shared();
    ~QtTranslations();

    // Installs the catalogue of `language` in place of the one before; a language whose
    // catalogue is missing keeps Qt's English.
    void apply(l10n::AppLanguage language);
    // The language last applied, none before the first call.
    std::optional<l10n::AppLanguage> applied() const { return m_applied; }
    // Whether a catalogue is installed now.
    bool isInstalled() const { return m_translator != nullptr; }

    // The catalogue's locale name: "zh_CN" for Simplified Chinese, "de" for German; empty for
    // English.
    static QString catalogueLocale(l10n::AppLanguage language);

private:
    std::unique_ptr<QTranslator> m_translator;
    std::optional<l10n::AppLanguage> m_applied;
};

} // namespace borealith::ui
