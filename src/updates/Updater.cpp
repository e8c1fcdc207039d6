/*
 * Chooses at construction between three ways to update: a simulated version from the launch
 * arguments, a framework, or the manifest check. The simulated version wins and keeps the
 * framework from starting. A user's check then takes the same order, and only an updater with
 * neither of the first two reaches the version store. Results arrive through observables set on
 * the main thread, which the UI reads.
 */
#include "updates/Updater.h"

#include "appcore/AppPreferences.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/Sleep.h"
#include "updates/UpdateDriver.h"
#include "updates/VersionStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcessEnvironment>

namespace borealith::updates {

namespace {

// Forty steps of 0.1 s make the simulated download last about four seconds.
constexpr int kSimulatedSteps = 40;
constexpr double kSimulatedStepSeconds = 0.1;

// Spaces and tabs only: a line break is part of a key.
QString trimmedKey(const QString& key)
{
    qsizetype first = 0;
    qsizetype last = key.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && blank(key[first])) ++first;
    while (last > first && blank(key[last - 1])) --last;
    return key.mid(first, last - first);
}

// The variable's presence decides, so an empty value counts too.
bool testHarnessEnvironment()
{
    return QProcessEnvironment::systemEnvironment().contains(QStringLiteral("XCTestConfigurationFilePath"));
}

} // namespace

UpdaterConfiguration UpdaterConfiguration::bundled()
{
    // No update framework exists for this platform: the shipped manifest is checked instead.
    return {};
}

Updater::Updater(UpdaterConfiguration configuration, UpdaterOptions options)
    : m_clock(options.clock ? *options.clock : platform::Clock::system()),
      m_ui(options.ui ? std::move(*options.ui) : UpdateUi::standard(options.language))
{
    const platform::LaunchArguments arguments = options.launchArguments
        ? platform::LaunchArguments(*options.launchArguments)
        : platform::LaunchArguments::current();
    // UI-test runs never start a framework.
    const bool testRun = options.testHarnessEnvironment.value_or(testHarnessEnvironment()) ||
        arguments.contains(QLatin1String(platform::launch::uiTestDefaultsSuite));
    // All of these must hold. A key of blanks counts as none, and a test run turns the framework
    // off even when the key, feed and factory are present.
    m_isConfigured = !trimmedKey(configuration.publicSigningKey).isEmpty() &&
        configuration.feedURL.startsWith(QLatin1String("https://")) && !testRun &&
        static_cast<bool>(configuration.makeFramework);

    // Returning here leaves m_driver and m_framework null even if m_isConfigured is true, so the
    // simulated version must be tested before either is used.
    if (auto version = arguments.valueAfter(QLatin1String(platform::launch::uiTestPendingUpdate))) {
        m_simulatedVersion = *version;
        m_phase.set(UpdatePhase::available(*version));
        return;
    }
    if (m_isConfigured) startFramework(configuration);
}

// Defined here because unique_ptr needs the complete UpdateDriver to delete it. Members die in
// reverse order of declaration, so the framework goes before the driver it was given a reference
// to.
Updater::~Updater() = default;

void Updater::startFramework(UpdaterConfiguration& configuration)
{
    m_driver = std::make_unique<UpdateDriver>(this, m_ui);
    m_framework = configuration.makeFramework(*m_driver);
    // The factory may yield nothing; m_isConfigured stays true, and checkWithFramework then
    // returns without doing anything.
    if (!m_framework) return;
    try {
        m_framework->start();
    } catch (const std::exception& error) {
        // The app's only console message: the updater stays configured but cannot check.
        qWarning().noquote() << "Borealith updater failed to start: " + QString::fromUtf8(error.what());
        return;
    }
    // Seeds the observables with the state after a successful start; the handlers below only
    // report later changes.
    m_canCheckForUpdates.set(m_framework->canCheckForUpdates());
    m_lastCheckDate.set(m_framework->lastUpdateCheckDate());

    // The framework may report from any thread: read its value there, apply it here.
    QPointer<Updater> self(this);
    UpdateFramework* framework = m_framework.get();
    m_framework->setChangeHandlers(
        [self, framework] {
            const bool value = framework->canCheckForUpdates();
            platform::postToMainThread([self, value] {
                if (self) self->m_canCheckForUpdates.set(value);
            });
        },
        [self, framework] {
            const auto value = framework->lastUpdateCheckDate();
            platform::postToMainThread([self, value] {
                if (self) self->m_lastCheckDate.set(value);
            });
        });
    // Having this object as the context ends the connection when the updater is destroyed.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Updater::applicationWillTerminate);
    // Comes last, so that changes caused by this first check already find the handlers in place.
    if (m_framework->automaticallyChecksForUpdates()) m_framework->checkForUpdatesInBackground();
}

bool Updater::checksAutomatically() const
{
    // The value read is dropped: the read only ties an observer to the cell, because the setting
    // itself lives in the framework and cannot notify.
    m_checksAutomaticallyCell.get();
    return m_framework && m_framework->automaticallyChecksForUpdates();
}

void Updater::setChecksAutomatically(bool value)
{
    // The framework is written before the cell, so observers woken by the cell read the new
    // setting. Without a framework the value is not kept and checksAutomatically() stays false.
    if (m_framework) m_framework->setAutomaticallyChecksForUpdates(value);
    m_checksAutomaticallyCell.set(value);
}

void Updater::checkForUpdates(VersionStore& versionStore, appcore::UpdateChannel channel)
{
    platform::assertMainThread();
    if (m_isConfigured || m_simulatedVersion) {
        checkWithFramework();
        return;
    }
    // Runs until its first wait and then on its own; the outcome shows in the store's state.
    platform::detach(versionStore.check(channel));
}

void Updater::checkWithFramework()
{
    if (m_simulatedVersion) {
        advanceSimulatedUpdate(*m_simulatedVersion);
        return;
    }
    if (!m_driver || !m_framework) return;
    // A new check starts only when the driver had no pending update to resume.
    if (!m_driver->resumePendingUpdate()) m_framework->checkForUpdates();
}

void Updater::checkAtLaunch(VersionStore& versionStore, const appcore::AppPreferences& preferences)
{
    // A configured updater is left out because startFramework already began its own background
    // check if the framework's setting allows it.
    if (!m_isConfigured && preferences.automaticUpdates())
        platform::detach(versionStore.check(preferences.updateChannel()));
}

void Updater::advanceSimulatedUpdate(const QString& version)
{
    // An update moves from available through downloading to readyToInstall, and a call does
    // something only in the first and last of these. The downloading phase is set before the
    // coroutine first waits, so a second click cannot start a second download.
    switch (m_phase.peek().kind) {
    case UpdatePhase::Kind::available: runSimulatedDownload(version); break;
    case UpdatePhase::Kind::readyToInstall: showSimulatedNotes(version); break;
    default: break; // a download or installation runs, or nothing is pending
    }
}

// The version is taken by value because the coroutine outlives the call, and a reference could
// dangle after the first wait.
QCoro::Task<void> Updater::runSimulatedDownload(QString version)
{
    QPointer<Updater> self(this);
    platform::Clock& clock = m_clock;
    m_phase.set(UpdatePhase::downloading(version, 0.0));
    // Step 10 shows 0.25 and step 40 shows 1.0. The extra step 41 only waits, so the full ring
    // stays visible for one more pause before the phase changes.
    for (int step = 1; step <= kSimulatedSteps + 1; ++step) {
        auto pause = platform::sleep(platform::seconds(kSimulatedStepSeconds), {}, clock);
        co_await std::move(pause);
        // The updater may be gone after any wait, so no member is touched before this test.
        if (!self) co_return;
        if (step <= kSimulatedSteps) m_phase.set(UpdatePhase::downloading(version, double(step) / kSimulatedSteps));
    }
    m_phase.set(UpdatePhase::readyToInstall(version));
    showSimulatedNotes(version);
}

void Updater::showSimulatedNotes(const QString& version)
{
    if (!m_ui.showNotes) return;
    QPointer<Updater> self(this);
    // The notes are HTML, so the version is escaped: a "<" in the launch argument shows as text
    // and not as a tag.
    const QString notes = QStringLiteral("<h1>Borealith ") + version.toHtmlEscaped() +
        QStringLiteral("</h1><ul><li>Simulated update for testing.</li></ul>");
    // Choosing later keeps readyToInstall, so the next check opens the notes again. Install sets
    // idle, after which further checks do nothing.
    m_ui.showNotes(version, notes, [self](bool install) {
        if (install && self) self->m_phase.set(UpdatePhase::idle());
    });
}

void Updater::applicationWillTerminate()
{
    if (m_driver) m_driver->dismissHeldInstallReply();
}

} // namespace borealith::updates
