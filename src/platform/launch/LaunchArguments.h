#pragma once

// The process's launch arguments, read the same way everywhere: a flag matches only an exact
// argument, a flag's value is the argument after its first occurrence, and a UI-test run is
// any run with an argument beginning "-BorealithUITest".
//
// Code reads LaunchArguments::current(); tests replace it with setCurrentForTesting().

#include <QString>
#include <QStringList>

#include <optional>

namespace borealith::platform {

namespace launch {
inline constexpr const char* uiTestPrefix = "-BorealithUITest";
inline constexpr const char* uiTestFixtureLibrary = "-BorealithUITestFixtureLibrary";
inline constexpr const char* uiTestDefaultsSuite = "-BorealithUITestDefaultsSuite";
inline constexpr const char* uiTestEmptyLibrary = "-BorealithUITestEmptyLibrary";
inline constexpr const char* uiTestPendingUpdate = "-BorealithUITestPendingUpdate";
inline constexpr const char* resetFavorites = "-BorealithResetFavorites";
inline constexpr const char* perfProbe = "-BorealithPerfProbe";
inline constexpr const char* perfProbeQuit = "-BorealithPerfProbeQuit";
inline constexpr const char* perfVariant = "-BorealithPerfVariant";
inline constexpr const char* perfScreenshot = "-BorealithPerfScreenshot";
inline constexpr const char* perfScreenshotDir = "-BorealithPerfScreenshotDir";
inline constexpr const char* perfHUD = "-BorealithPerfHUD";
inline constexpr const char* perfColdCache = "-BorealithPerfColdCache";
inline constexpr const char* perfFixtureCount = "-BorealithPerfFixtureCount";
} // namespace launch

class LaunchArguments {
public:
    explicit LaunchArguments(QStringList arguments);

    // The running process's arguments (QCoreApplication's, program name first), unless a test
    // replaced them.
    static LaunchArguments current();
    // Replaces what current() returns; std::nullopt restores the real arguments.
    static void setCurrentForTesting(std::optional<QStringList> arguments);

    // True when one argument equals `flag` exactly.
    bool contains(const QString& flag) const;
    // The argument after the first `flag`; none when `flag` is absent or last.
    std::optional<QString> valueAfter(const QString& flag) const;
    // That argument as a decimal integer (optional leading "+" or "-"); none when it is not one.
    std::optional<qint64> integerAfter(const QString& flag) const;
    // True when any argument begins with "-BorealithUITest".
    bool isUITest() const;

    const QStringList& arguments() const { return m_arguments; }

private:
    QStringList m_arguments;
};

} // namespace borealith::platform
