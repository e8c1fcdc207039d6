#pragma once

// The outcome of the version store's manifest check, as the settings window shows it.

#include "updates/ReleaseManifest.h"

#include <QString>

#include <optional>

namespace borealith::updates {

struct VersionCheckState {
    enum class Kind { current, updateAvailable, failed, idle, checking };

    Kind kind = Kind::idle;
    std::optional<ReleaseManifest> manifest; // current and updateAvailable
    QString message; // failed: a Simplified-Chinese translation key

    static VersionCheckState idle() { return {}; }
    static VersionCheckState checking() { return {Kind::checking, std::nullopt, {}}; }
    static VersionCheckState current(ReleaseManifest manifest) { return {Kind::current, std::move(manifest), {}}; }
    static VersionCheckState updateAvailable(ReleaseManifest manifest)
    {
        return {Kind::updateAvailable, std::move(manifest), {}};
    }
    static VersionCheckState failed(QString message) { return {Kind::failed, std::nullopt, std::move(message)}; }

    friend bool operator==(const VersionCheckState&, const VersionCheckState&) = default;
};

} // namespace borealith::updates
