/*
 * Loads a release manifest, compares its version with the running one and publishes the outcome as
 * an observable state. A check calls the loader, which finds the file and decodes it; problems on
 * the way are thrown as exceptions. The check catches them and turns them into a translation key
 * for the user, except for cancellation, which ends in idle. The state is set to checking before
 * the first wait and must leave it at the end, since a store that is checking ignores further
 * calls.
 */
#include "updates/VersionStore.h"

#include "l10n/AppL10n.h"
#include "platform/files/FileIO.h"
#include "platform/files/ResourceLocator.h"
#include "platform/tasks/MainThread.h"
#include "updates/VersionNumber.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace borealith::updates {

namespace {

// The shipped manifest is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxManifestBytes = 1 << 20;

// These texts become what() of the exception; the user's wording comes from failureMessage.
const char* describe(VersionError::Kind kind)
{
    switch (kind) {
    case VersionError::Kind::channelUnavailable: return "the manifest is for another product or channel";
    case VersionError::Kind::missingManifest: return "no manifest at the configured location";
    case VersionError::Kind::unsupportedLocation: return "the manifest's location is not on this machine";
    }
    return "";
}

} // namespace

VersionError::VersionError(Kind kind) : std::runtime_error(describe(kind)), m_kind(kind)
{}

QString channelText(appcore::UpdateChannel channel)
{
    // Everything but beta maps to "stable".
    return channel == appcore::UpdateChannel::beta ? QStringLiteral("beta") : QStringLiteral("stable");
}

QString VersionStore::unavailableMessage()
{
    return L10N_KEY("无法读取版本清单。");
}

QString VersionStore::failureMessage(const std::exception& error)
{
    // The dynamic type picks the message. Other errors, such as the plain runtime_error for an
    // unreadable file, fall through to the general one.
    if (const auto* refused = dynamic_cast<const VersionError*>(&error)) {
        switch (refused->kind()) {
        case VersionError::Kind::missingManifest: return L10N_KEY("在设定的位置找不到版本清单。");
        case VersionError::Kind::channelUnavailable: return L10N_KEY("版本清单属于其他产品或发布通道。");
        case VersionError::Kind::unsupportedLocation: return L10N_KEY("只能读取本机上的版本清单。");
        }
    }
    if (dynamic_cast<const ManifestDecodingError*>(&error)) return L10N_KEY("版本清单的内容无效。");
    return unavailableMessage();
}

VersionStore::VersionStore(ManifestLoader loader, std::optional<QString> currentVersionOverride, platform::Clock& clock)
    : m_loader(std::move(loader)),
      m_currentVersionOverride(std::move(currentVersionOverride)),
      m_clock(clock)
{}

QString VersionStore::currentVersion() const
{
    // An override wins even when it is empty.
    if (m_currentVersionOverride) return *m_currentVersionOverride;
    const QString version = QCoreApplication::applicationVersion();
    // With "0.0.0" a manifest for any release above zero, such as 1.4.2, counts as newer.
    return version.isEmpty() ? QStringLiteral("0.0.0") : version;
}

QCoro::Task<void> VersionStore::check(appcore::UpdateChannel channel, platform::CancellationToken token)
{
    platform::assertMainThread();
    // The running check keeps its own channel; the channel of the ignored call is not queued.
    if (m_state.peek().kind == VersionCheckState::Kind::checking) co_return;
    m_state.set(VersionCheckState::checking());

    QPointer<VersionStore> self(this);
    std::optional<ReleaseManifest> manifest;
    QString failure = unavailableMessage();
    bool cancelled = false;
    try {
        auto loading = m_loader(channel);
        manifest = co_await std::move(loading);
        // A cancellation that arrives during loading discards the manifest even though it loaded.
        token.throwIfCancelled();
        // The loader can be replaced, so its result is tested here as well, and only here for the
        // product. The throw lands in the handler below and becomes a failed state.
        if (manifest->product != QLatin1String(kManifestProduct) || manifest->channel != channelText(channel))
            throw VersionError(VersionError::Kind::channelUnavailable);
    } catch (const platform::CancellationError&) {
        cancelled = true;
        manifest.reset();
    } catch (const std::exception& error) {
        failure = failureMessage(error);
        manifest.reset();
    }
    // The store may have been destroyed during the wait; from here on members are used again.
    if (!self) co_return;

    if (cancelled) {
        m_state.set(VersionCheckState::idle());
    } else if (!manifest) {
        m_state.set(VersionCheckState::failed(failure));
    } else {
        // Failed and cancelled checks keep the earlier date. It is set before the state, so an
        // observer of the state already sees the new date.
        m_lastCheckedAt.set(m_clock.date());
        // Compared before the manifest is moved away. Running 1.9 against a manifest of 1.10 gives
        // updateAvailable; running 1.10 or 1.11 gives current.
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

VersionStore::ManifestLoader VersionStore::configuredManifestLoader(std::function<QString()> location)
{
    // The captured function belongs to this closure and not to the coroutine's frame, so it must
    // be used before any suspension; the body has none. It is asked at each check, so a changed
    // setting applies without a new store.
    return [location = std::move(location)](appcore::UpdateChannel channel) -> QCoro::Task<ReleaseManifest> {
        const QString configured = location ? location().trimmed() : QString();
        const QString path = configured.isEmpty()
            ? platform::ResourceLocator::path(QStringLiteral("UpdateManifest.json"))
            : manifestPath(configured);
        co_return loadManifest(path, channel);
    };
}

QString VersionStore::manifestPath(const QString& location)
{
    const QUrl url(location);
    // A path has no scheme (a one-letter scheme would be a drive, which Linux has none of).
    if (url.scheme().isEmpty() || QFileInfo(location).isAbsolute()) return QFileInfo(location).absoluteFilePath();
    if (url.isLocalFile() && url.host().isEmpty()) return url.toLocalFile();
    throw VersionError(VersionError::Kind::unsupportedLocation);
}

ReleaseManifest VersionStore::loadManifest(const QString& path, appcore::UpdateChannel channel)
{
    // A directory at the path is reported as missing too.
    if (!QFileInfo(path).isFile()) throw VersionError(VersionError::Kind::missingManifest);
    const auto bytes = platform::files::readFile(path, kMaxManifestBytes);
    if (!bytes) throw std::runtime_error("the update manifest cannot be read");
    ReleaseManifest manifest = decodeReleaseManifest(*bytes);
    // The channel is known only after decoding, so invalid content is reported ahead of a wrong
    // channel.
    if (manifest.channel != channelText(channel)) throw VersionError(VersionError::Kind::channelUnavailable);
    return manifest;
}

} // namespace borealith::updates
