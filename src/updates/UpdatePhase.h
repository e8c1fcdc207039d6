#pragma once

// What the update indicator shows: the state of a software update from the user's side.

#include <QString>

#include <optional>

namespace borealith::updates {

struct UpdatePhase {
    enum class Kind { available, downloading, readyToInstall, installing, idle, checking };

    Kind kind = Kind::idle;
    QString version; // every kind but idle and checking
    std::optional<double> fraction; // downloading: 0…1, none while the size is unknown

    static UpdatePhase idle() { return {}; }
    static UpdatePhase checking() { return {Kind::checking, {}, std::nullopt}; }
    static UpdatePhase available(QString version) { return {Kind::available, std::move(version), std::nullopt}; }
    static UpdatePhase downloading(QString version, std::optional<double> fraction)
    {
        return {Kind::downloading, std::move(version), fraction};
    }
    static UpdatePhase readyToInstall(QString version) { return {Kind::readyToInstall, std::move(version), {}}; }
    static UpdatePhase installing(QString version) { return {Kind::installing, std::move(version), std::nullopt}; }

    friend bool operator==(const UpdatePhase&, const UpdatePhase&) = default;
};

// Download and unpacking progress of an update: the download fills the first 90 % of the ring,
// unpacking the last 10 %.
struct UpdateProgress {
    quint64 expectedLength = 0; // bytes; 0 while not reported
    quint64 receivedLength = 0;
    std::optional<double> extraction; // 0…1 once unpacking started

    std::optional<double> fraction() const;

    friend bool operator==(const UpdateProgress&, const UpdateProgress&) = default;
};

} // namespace borealith::updates
