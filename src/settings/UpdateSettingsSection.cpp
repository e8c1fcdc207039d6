/*
 * Fills a section with the rows for automatic checks, the channel, the last check and a check
 * button. The switch and the button write to the updater, and observations added to the caller's
 * tokens bring its state back into the controls.
 */
#include "settings/UpdateSettingsSection.h"

#include "l10n/AppL10n.h"
#include "ui/controls/SectionCard.h"
#include "settings/form/ToneLabel.h"
#include "settings/form/SymbolButton.h"
#include "updates/Updater.h"

namespace borealith::settings {

QString lastCheckText(const std::optional<QDateTime>& date, l10n::AppLanguage language)
{
    if (!date) return l10n::AppL10n::string(QStringLiteral("尚未检查"), language);
    const QLocale locale = l10n::AppL10n::locale(language);
    // The time part follows the locale: if its short format is HH:mm, the whole pattern is "yyyy
    // MMM d HH:mm".
    return locale.toString(date->toLocalTime(),
                           QStringLiteral("yyyy MMM d ") + locale.timeFormat(QLocale::ShortFormat));
}

// The handlers keep a reference to the updater, which must outlive the rows. The language is fixed
// at the call, so a new language needs new rows.
void addUpdateSettingsRows(ui::SectionCard& section, updates::Updater& updater, l10n::AppLanguage language,
                           Tokens& tokens)
{
    auto text = [language](const QString& key) { return l10n::AppL10n::string(key, language); };

    addSwitchRow(section, text(L10N_KEY("自动检查更新")), QStringLiteral("automatic-update-checks"),
                 {[&updater] { return updater.checksAutomatically(); },
                  [&updater](bool on) { updater.setChecksAutomatically(on); }},
                 tokens);

    section.addRow(text(L10N_KEY("更新通道")), new ToneLabel(text(L10N_KEY("稳定版")), ToneLabel::Tone::secondary, 13));

    auto* lastCheck = new ToneLabel(QString(), ToneLabel::Tone::secondary, 13);
    lastCheck->setObjectName(QStringLiteral("last-update-check"));
    section.addRow(text(L10N_KEY("上次检查")), lastCheck);

    auto* check = new SymbolButton(text(L10N_KEY("检查更新")), QStringLiteral("arrow.clockwise"));
    check->setObjectName(QStringLiteral("check-updates"));
    QObject::connect(check, &QPushButton::clicked, check, [&updater] { updater.checkWithFramework(); });
    section.addControls({check});

    // Captures plain pointers to the label and the button, so the tokens must not be used after
    // those widgets are gone. A missing date gives the secondary tone, and the button is enabled
    // only while the updater can check.
    tokens.emplace_back([&updater, lastCheck, check, language] {
        const auto date = updater.lastCheckDate();
        lastCheck->setText(lastCheckText(date ? std::optional(date->toQDateTime()) : std::nullopt, language));
        lastCheck->setTone(date ? ToneLabel::Tone::primary : ToneLabel::Tone::secondary);
        check->setEnabled(updater.canCheckForUpdates());
    });
}

} // namespace borealith::settings
