#include "updates/VersionStore.h"

#include "l10n/AppL10n.h"
#include "platform/files/FileIO.h"
#include "platform/files/ResourceLocator.h"
#include "platform/tasks/MainThread.h"
#include "updates/VersionNumber.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace borealith::updates {

namespace {

// The shipped manifest is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxManifestBytes = 1 << 20;

const char* describe(VersionError::Kind kind)
{
    switch (kind) {
    case VersionError::Kind::channelUnavailable: return "the manifest is for another product or channel";
    case VersionError::Kind::missingManifest: return "no UpdateManifest.json in the resources";
    }
    return "";
}

} // namespace

VersionError::VersionError(Kind kind) : std::runtime_error(describe(kind)), m_kind(kind)
{}

QString channelText(appcore::UpdateChannel channel)
{
    return channel == appcore::UpdateChannel::beta ? QStringLiteral("beta") : QStringLiteral("stable");
}

QString VersionStore::unavailableMessage()
{
    return L10N_KEY("版本清单不可用。服务端发布通道尚未接入。");
}

VersionStore::VersionStore(ManifestLoader loader, std::optional<QString> currentVersionOverride, platform::Clock& clock)
    : m_loader(std::move(loader)),
      m_currentVersionOverride(std::move(currentVersionOverride)),
      m_clock(clock)
{}

QString VersionStore::currentVersion() const
{
    if (m_currentVersionOverride) return *m_currentVersionOverride;
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0.0.0") : version;
}

QCoro::Task<void> VersionStore::check(appcore::UpdateChannel channel, platform::CancellationToken token)
{
    platform::assertMainThread();
    if (m_state.peek().kind == VersionCheckState::Kind::checking) co_return;
    m_state.set(VersionCheckState::checking());

    QPointer<VersionStore> self(this);
    std::optional<ReleaseManifest> manifest;
    bool cancelled = false;
    try {
        auto loading = m_loader(channel);
        manifest = co_await std::move(loading);
        token.throwIfCancelled();
        if (manifest->product != QLatin1String(kManifestProduct) || manifest->channel != channelText(channel))
            throw VersionError(VersionError::Kind::channelUnavailable);
    } catch (const platform::CancellationError&) {
        cancelled = true;
        manifest.reset();
    } catch (const std::exception&) {
        manifest.reset();
    }
    if (!self) co_return;

    if (cancelled) {
        m_state.set(VersionCheckState::idle());
    } else if (!manifest) {
        m_state.set(VersionCheckState::failed(unavailableMessage()));
    } else {
        m_lastCheckedAt.set(m_clock.date());
        const bool newer = isVersionNewer(manifest->latestVersion, currentVersion());
        m_state.set(newer ? VersionCheckState::updateAvailable(std::move(*manifest))
                          : VersionCheckState::current(std::move(*manifest)));
    }
}

VersionStore::ManifestLoader VersionStore::bundledManifestLoader()
{
    return [](appcore::UpdateChannel channel) -> QCoro::Task<ReleaseManifest> {
        co_return loadManifest(platform::ResourceLocator::path(QStringLiteral("UpdateManifest.json")), channel);
    };
}

ReleaseManifest VersionStore::loadManifest(const QString& path, appcore::UpdateChannel channel)
{
    if (!QFileInfo(path).isFile()) throw VersionError(VersionError::Kind::missingManifest);
    const auto bytes = platform::files::readFile(path, kMaxManifestBytes);
    if (!bytes) throw std::runtime_error("the update manifest cannot be read");
    ReleaseManifest manifest = decodeReleaseManifest(*bytes);
    if (manifest.channel != channelText(channel)) throw VersionError(VersionError::Kind::channelUnavailable);
    return manifest;
}

} // namespace borealith::updates
