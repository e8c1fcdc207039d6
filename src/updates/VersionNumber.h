#pragma once

// Release version texts ("1.4.2", "2.0-beta.3") and their order.
//
// A version is dot-separated numbers, optionally followed by a pre-release label after the
// first character that is neither a digit nor a dot ("2.0-beta", "3rc1"). Numbers compare by
// value however many digits they have (1.10 is newer than 1.9, and a run of forty digits neither
// overflows nor wraps), missing numbers count as 0 (1.2 equals 1.2.0), empty pieces are skipped
// (1..2 is 1.2), and a pre-release sorts below its own release but above every earlier release
// (1.9 < 2.0-beta < 2.0). Labels compare piece by piece: numeric pieces by value and below
// textual ones, textual pieces by their characters, a shorter label first when it is a prefix.

#include <QString>
#include <QStringList>

#include <compare>

namespace borealith::updates {

struct VersionNumber {
    QStringList components; // decimal digits without leading zeros ("0" for zero)
    QStringList prerelease; // label pieces; empty for a release

    static VersionNumber parse(const QString& text);

    friend std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b);
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) { return (a <=> b) == 0; }
};

// True exactly when `candidate` orders after `reference`.
bool isVersionNewer(const QString& candidate, const QString& reference);

} // namespace borealith::updates
