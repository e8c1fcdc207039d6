/*
 * Carries a signal from its handler into the Qt event loop through a socket pair: the handler
 * writes a byte to one end, and a notifier on the other calls quit(). The handlers are installed
 * last, once the pair and notifier exist to receive that byte.
 */
#include "platform/launch/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace borealith::platform {

namespace {

int gSignalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe; the event loop does the rest.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
}

} // namespace

void quitOnTerminationSignals()
{
    auto* app = QCoreApplication::instance();
    // An open read end marks an earlier successful call, so calling again changes nothing.
    if (!app || gSignalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalPipe) != 0) return;

    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char buffer[16];
        // Non-blocking, so the loop ends once the socket is empty; several signals may collapse
        // into one quit.
        while (::read(gSignalPipe[0], buffer, sizeof buffer) > 0) {}
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

} // namespace borealith::platform
