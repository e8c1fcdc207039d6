#pragma once

// The process's launch arguments, read the same way everywhere: a flag matches only an exact
// argument, a flag's value is the argument after its first occurrence, and a UI-test run is
// any run with an argument beginning "-BorealithUITest". The other arguments name files and
// folders to open, as a file manager's "Open With" passes them ("borealith %F").
//
// The composition root reads LaunchArguments::current() once and hands the value to the models
// and views that behave differently in scripted runs (browser::AppStores carries it); tests
// construct the arguments they mean. setCurrentForTesting() replaces what current() returns.

#include <QString>
#include <QStringList>

#include <array>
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
inline constexpr const char* perfExportPhotos = "-BorealithPerfExportPhotos";
// The flags followed by a value (the argument after them is no path).
inline constexpr std::array<const char*, 7> flagsWithValue{uiTestPendingUpdate, perfProbe,   perfVariant,
                                                           perfScreenshot,      perfScreenshotDir,
                                                           perfFixtureCount,    perfExportPhotos};
} // namespace launch

class LaunchArguments {
public:
    // No arguments: an ordinary launch, with no flag and no path.
    LaunchArguments() = default;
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
    // A UI-test run, or a performance run on generated photos or driven by the probe: it keeps
    // no library state of its own, so it neither hands its work to a running window nor
    // takes any from a later launch.
    bool isScriptedRun() const;

    // The files and folders named after the program: every argument that is neither a
    // "-Borealith…" flag nor a flag's value, nor another option ("-x"; after "--" every
    // argument is a path). A "file:" URL names its local file, another URL nothing; a relative
    // path is made absolute against `workingDirectory`. In their order.
    QStringList paths(const QString& workingDirectory) const;

    const QStringList& arguments() const { return m_arguments; }

private:
    QStringList m_arguments;
};

} // namespace borealith::platform
