#pragma once

// The answer to "检查更新…" in the main window: once the check the user asked for ends, a sheet
// over the window says the app is up to date, that a newer version exists and where to get it,
// or why the check could not answer.

#include "appcore/UpdateChannel.h"
#include "l10n/AppLanguage.h"
#include "updates/VersionCheckState.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace borealith::updates {

class VersionStore;

struct ReleaseManifest;

// Where a newer version is had: the page the manifest names, else the system's package manager,
// which installs the app's updates on Linux.
QString updateSource(const ReleaseManifest& manifest, l10n::AppLanguage language);

// The sheet's text for the outcome of a check; none while nothing is known yet (idle, checking).
std::optional<QString> updateCheckAnswer(const VersionCheckState& state, const QString& currentVersion,
                                         l10n::AppLanguage language);

// Runs the store's check for `channel` and shows its answer over `window` (when it is still
// there). A check already running is awaited instead of starting another.
QCoro::Task<void> checkForUpdatesAndAnswer(VersionStore& store, appcore::UpdateChannel channel,
                                           QPointer<QWidget> window, l10n::AppLanguage language);

} // namespace borealith::updates
