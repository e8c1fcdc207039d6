#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace borealith::testing {

// The desktop every test runs on, made under a scratch folder before the application object
// exists: private XDG folders and home, a MIME database that knows only the photo formats, no
// installed applications, a C locale, fonts from the folders of the packages the app installs,
// and a session bus of its own. A test sees the same desktop on any machine, and nothing a test
// does (opening a file, revealing a folder) reaches the machine's own desktop.
//
// Kept in a static, it also goes when a test ends the process with exit(); a child a test forks
// leaves the folder and the bus to the process that made them.
class TestDesktop {
public:
    TestDesktop();
    ~TestDesktop();
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    QString root() const { return m_root; }
    // The folder in $XDG_DATA_DIRS where a test installs applications or MIME types of its own.
    QString dataDir() const;

private:
    void makeFolders();
    void writeMimeDatabase() const;
    void writeFontConfig() const;
    void setEnvironment() const;
    void startSessionBus();

    QTemporaryDir m_scratch;
    QString m_root;
    pid_t m_owner;
    pid_t m_busProcess = -1;
};

} // namespace borealith::testing
