/*
 * Builds the language, appearance and update sections. Pickers and the switch are bound to
 * AppPreferences, so a choice is stored without a save step. The update section takes one of two
 * forms: the updater's own rows when it is configured, otherwise a version check built here. In
 * that second form the button starts VersionStore's check, and a function in m_tokens brings the
 * store's state back to the status view and the button.
 */
#include "settings/GeneralSettingsPage.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/tasks/Detach.h"
#include "settings/UpdateSettingsSection.h"
#include "settings/VersionStatusView.h"
#include "ui/controls/PreferenceBinding.h"
#include "ui/controls/SectionCard.h"
#include "settings/form/SymbolButton.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <QLineEdit>

#include <algorithm>

namespace borealith::settings {

using appcore::AppAppearance;
using appcore::UpdateChannel;
using l10n::AppLanguage;

GeneralSettingsPage::GeneralSettingsPage(SettingsContext context, QWidget* parent) : SettingsPage(context, parent)
{
    appcore::AppPreferences& preferences = m_context.preferences;

    // Each language the app ships is named in itself, whatever the interface language.
    std::vector<std::pair<AppLanguage, QString>> languages;
    // The picker offers just what shippedAppLanguages returns, in that order.
    for (const AppLanguage language : l10n::shippedAppLanguages())
        languages.emplace_back(language, l10n::displayName(language));
    auto* language = boundPicker<AppLanguage>(languages, ui::bindingOf(preferences.language), m_tokens);
    language->setObjectName(QStringLiteral("app-language"));
    addSection(L10N_KEY("语言"))->addRow(text(L10N_KEY("应用语言")), language, text(L10N_KEY("切换后立即生效。")));

    auto* appearance = boundPicker<AppAppearance>({{AppAppearance::system, text(L10N_KEY("系统"))},
                                                   {AppAppearance::light, text(L10N_KEY("浅色"))},
                                                   {AppAppearance::dark, text(L10N_KEY("深色"))}},
                                                  ui::bindingOf(preferences.appearance), m_tokens);
    appearance->setObjectName(QStringLiteral("app-appearance"));
    addSection(L10N_KEY("外观"))->addRow(text(L10N_KEY("显示#appearance")), appearance);

    // Which section shows is fixed for the run: the updater is configured or not at launch.
    if (m_context.updater.isConfigured()) {
        auto* section = addSection(L10N_KEY("版本检测"), L10N_KEY("更新从 Borealith 网站下载，安装前会验证签名。"));
        addUpdateSettingsRows(*section, m_context.updater, m_language, m_tokens);
    } else {
        addVersionCheckSection();
    }
}

// Called from the constructor when the updater is not configured. The references taken here are
// captured by handlers that run later, so the preferences, their defaults and the version store
// must outlive the page.
void GeneralSettingsPage::addVersionCheckSection()
{
    appcore::AppPreferences& preferences = m_context.preferences;
    updates::VersionStore& versionStore = m_context.versionStore;
    ui::SectionCard* section = addSection(L10N_KEY("版本检测"), L10N_KEY("版本信息由 Borealith 发布通道提供。"));

    addSwitchRow(*section, text(L10N_KEY("自动检查更新")), QStringLiteral("automatic-updates"),
                 ui::bindingOf(preferences.automaticUpdates), m_tokens);

    auto* channel = boundPicker<UpdateChannel>(
        {{UpdateChannel::stable, text(L10N_KEY("稳定版"))}, {UpdateChannel::beta, text(L10N_KEY("Beta"))}},
        ui::bindingOf(preferences.updateChannel), m_tokens);
    channel->setObjectName(QStringLiteral("update-channel"));
    section->addRow(text(L10N_KEY("更新通道")), channel);

    // Where the channel's manifest is read: a file on this machine; empty is the one shipped.
    platform::UserDefaults& defaults = preferences.defaults();
    // This setting is read and written directly in the defaults instead of through a binding.
    // Using VersionStore's own constant keeps the key the same on both sides.
    const QString locationKey = QString::fromLatin1(updates::VersionStore::kManifestLocationKey);
    auto* location = new QLineEdit(defaults.stringValue(locationKey).value_or(QString()));
    location->setObjectName(QStringLiteral("update-manifest-location"));
    location->setPlaceholderText(text(L10N_KEY("随 App 附带的版本清单")));
    location->setAccessibleName(text(L10N_KEY("版本清单位置")));
    location->setClearButtonEnabled(true);
    // Wide enough for the whole placeholder beside the clear button, instead of "The manifest sh…".
    location->setMinimumWidth(
        std::min(280, location->fontMetrics().horizontalAdvance(location->placeholderText()) + 44));
    // The location is stored when editing ends, not at each keystroke, so half-typed paths are not
    // saved. Surrounding spaces are dropped, and a blank field removes the key instead of storing
    // an empty path, which brings back the shipped manifest.
    connect(location, &QLineEdit::editingFinished, this, [&defaults, locationKey, location] {
        const QString chosen = location->text().trimmed();
        if (chosen.isEmpty())
            defaults.remove(locationKey);
        else
            defaults.setString(locationKey, chosen);
    });
    section->addRow(text(L10N_KEY("版本清单位置")), location);

    auto* status = new VersionStatusView;
    // Shows the state the store already has, so the view is filled before the first update
    // arrives.
    status->setState(versionStore.state(), m_language);
    section->addWidget(status);

    auto* check = new SymbolButton(text(L10N_KEY("检查更新")), QStringLiteral("arrow.clockwise"));
    check->setObjectName(QStringLiteral("check-updates"));
    // The channel is read when the check starts, so a channel just chosen is the one checked.
    connect(check, &QPushButton::clicked, this,
            [&preferences, &versionStore] { platform::detach(versionStore.check(preferences.updateChannel())); });
    section->addControls({check});

    // A local copy lets the function below capture the language by value, without capturing the
    // page.
    const AppLanguage language = m_language;
    m_tokens.emplace_back([status, check, &versionStore, language] {
        const updates::VersionCheckState& state = versionStore.state();
        // The view is touched only when the state differs from the one it shows, so a repeated run
        // with the same state changes nothing.
        if (!(state == status->state())) status->setState(state, language);
        // While a check is running the button is disabled, so a second click cannot start another;
        // any other state enables it again.
        check->setEnabled(state.kind != updates::VersionCheckState::Kind::checking);
    });
}

} // namespace borealith::settings
