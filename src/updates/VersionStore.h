#pragma once

// Tells whether a newer version exists, from the release channel's manifest: by default the one
// shipped with the app, or the file the "updateManifestLocation" setting names (a path or a
// file URL; the system's package manager installs the updates, so nothing is ever downloaded
// or run). This is the check that runs while no update framework is configured, which on Linux
// is always: at launch, from "检查更新…", from the sidebar's update indicator and from the
// settings window. One store lives for the whole process and is shared by every window. Main
// thread only.

#include "appcore/UpdateChannel.h"
#include "platform/json/Date.h"
#include "platform/observation/Observable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"
#include "updates/VersionCheckState.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace borealith::updates {

// Why a manifest was refused; the check tells the user in words of its own (failureMessage).
class VersionError : public std::runtime_error {
public:
    enum class Kind { channelUnavailable, missingManifest, unsupportedLocation };
    explicit VersionError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// The channel text a manifest carries: "beta" or "stable".
QString channelText(appcore::UpdateChannel channel);

class VersionStore : public QObject {
public:
    using ManifestLoader = std::function<QCoro::Task<ReleaseManifest>(appcore::UpdateChannel)>;

    // The message of a failed check whose cause has no words of its own.
    static QString unavailableMessage();
    // The user's words for why a check failed, as a translation key.
    static QString failureMessage(const std::exception& error);

    // The user-defaults key of the manifest's location; absent or empty: the shipped manifest.
    static constexpr const char* kManifestLocationKey = "updateManifestLocation";

    // `currentVersionOverride` replaces the running version (tests); the app passes none.
    explicit VersionStore(ManifestLoader loader = bundledManifestLoader(),
                          std::optional<QString> currentVersionOverride = std::nullopt,
                          platform::Clock& clock = platform::Clock::system());

    const VersionCheckState& state() const { return m_state.get(); }
    // When the last successful check ended.
    std::optional<platform::Date> lastCheckedAt() const { return m_lastCheckedAt.get(); }
    // The running version: the override, else the application's version, else "0.0.0".
    QString currentVersion() const;

    // Runs one check and leaves its outcome in state(); a call while one runs returns at once.
    // A cancelled check returns the state to idle.
    QCoro::Task<void> check(appcore::UpdateChannel channel, platform::CancellationToken token = {});

    // The default loader: the manifest in the app's resources.
    static ManifestLoader bundledManifestLoader();
    // Reads the manifest where `location` says at each check: an empty text is the shipped
    // manifest, else a local path or a "file:" URL; any other address fails the check.
    static ManifestLoader configuredManifestLoader(std::function<QString()> location);
    // The local path of a configured location; VersionError(unsupportedLocation) for a
    // location on another machine.
    static QString manifestPath(const QString& location);
    // Reads and decodes the manifest at `path`; throws VersionError when the file is missing or
    // names another channel, ManifestDecodingError when it does not decode, and a runtime error
    // when it cannot be read.
    static ReleaseManifest loadManifest(const QString& path, appcore::UpdateChannel channel);

private:
    ManifestLoader m_loader;
    std::optional<QString> m_currentVersionOverride;
    platform::Clock& m_clock;
    platform::Observable<VersionCheckState> m_state;
    platform::Observable<std::optional<platform::Date>> m_lastCheckedAt;
};

} // namespace borealith::updates
