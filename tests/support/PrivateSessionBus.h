#pragma once

// A session bus of a test's own: a dbus-daemon started for the test in a temporary folder, with
// no service folders (nothing of the machine is started on demand on it) and removed with the
// object. A test never talks to the machine's session bus.
//
//   PrivateSessionBus bus;
//   QDBusConnection first = bus.connect("first"), second = bus.connect("second");

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace borealith::testing {

class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon could not be started.
    const QString& address() const { return m_address; }
    // A new connection of its own (a client with its own unique name) named `name` in this process.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace borealith::testing
