/*
 * Turns the outcome of a version check into one localized sentence and runs the check that leads
 * to it. The coroutine first awaits the store's own check, then polls the store's state while it
 * still reads checking, and only then asks for the text of the notice. An outcome without a text,
 * or a store or window gone by then, ends it silently.
 */
#include "updates/UpdateCheckAnswer.h"

#include "l10n/AppL10n.h"
#include "platform/tasks/Sleep.h"
#include "ui/controls/NoticeAlert.h"
#include "updates/VersionStore.h"

#include <QPointer>

namespace borealith::updates {

namespace {
// 100 waits of 0.1 s make the polling give up after about ten seconds; a check still running then
// yields no text, so no notice opens.
constexpr double kCheckingPollSeconds = 0.1;
constexpr int kCheckingWaits = 100;
} // namespace

QString updateSource(const ReleaseManifest& manifest, l10n::AppLanguage language)
{
    return manifest.downloadPage
        ? l10n::AppL10n::format(QStringLiteral("可在 %@ 获取。"), language, *manifest.downloadPage)
        : l10n::AppL10n::string(QStringLiteral("请通过系统的软件包管理器更新。"), language);
}

std::optional<QString> updateCheckAnswer(const VersionCheckState& state, const QString& currentVersion,
                                         l10n::AppLanguage language)
{
    using Kind = VersionCheckState::Kind;
    switch (state.kind) {
    case Kind::current:
        return l10n::AppL10n::format(QStringLiteral("当前已是最新版本（%@）。"), language, currentVersion);
    case Kind::updateAvailable: {
        // Precondition: a state of this kind carries a manifest, since it is dereferenced without
        // a test.
        const ReleaseManifest& manifest = *state.manifest;
        return l10n::AppL10n::format(QStringLiteral("Borealith %@ 已发布（当前版本 %@）。%@"), language,
                                     manifest.latestVersion, currentVersion, updateSource(manifest, language));
    }
    case Kind::failed:
        return l10n::AppL10n::format(QStringLiteral("无法检查更新：%@"), language,
                                     l10n::AppL10n::string(state.message, language));
    case Kind::idle:
    case Kind::checking: break;
    }
    return std::nullopt;
}

QCoro::Task<void> checkForUpdatesAndAnswer(VersionStore& store, appcore::UpdateChannel channel,
                                           QPointer<QWidget> window, l10n::AppLanguage language)
{
    // The store can be destroyed while the coroutine is suspended, so after the first co_await it
    // is reached only through this guarded pointer.
    QPointer<VersionStore> kept(&store);
    auto check = store.check(channel);
    co_await std::move(check);
    // A check that was already running answers when it ends, through the store's state.
    for (int wait = 0; wait < kCheckingWaits && kept && kept->state().kind == VersionCheckState::Kind::checking;
         ++wait) {
        auto pause = platform::sleep(platform::seconds(kCheckingPollSeconds), {}, platform::Clock::system());
        co_await std::move(pause);
    }
    if (!kept || !window) co_return;
    const std::optional<QString> answer = updateCheckAnswer(kept->state(), kept->currentVersion(), language);
    if (!answer) co_return;
    ui::openNoticeAlert(window->window(), *answer, false, language, {}, QStringLiteral("update-check-answer"));
}

} // namespace borealith::updates
