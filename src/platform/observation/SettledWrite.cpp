#include "platform/observation/SettledWrite.h"

#include "platform/tasks/MainThread.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace borealith::platform {

namespace {

// Main thread only, like the settled writes themselves.
std::vector<SettledWriteBase*>& liveWrites()
{
    static std::vector<SettledWriteBase*> writes;
    return writes;
}

void connectToQuitOnce()
{
    static bool connected = false;
    auto* app = QCoreApplication::instance();
    if (connected || !app) return;
    connected = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { flushAllSettledWrites(); });
}

} // namespace

SettledWriteBase::SettledWriteBase()
{
    assertMainThread();
    connectToQuitOnce();
    liveWrites().push_back(this);
}

SettledWriteBase::~SettledWriteBase()
{
    std::erase(liveWrites(), this);
}

void flushAllSettledWrites()
{
    // A write may create or destroy other settled writes: work on a snapshot and skip the gone.
    const std::vector<SettledWriteBase*> snapshot = liveWrites();
    for (SettledWriteBase* write : snapshot) {
        if (std::find(liveWrites().begin(), liveWrites().end(), write) != liveWrites().end()) write->flush();
    }
}

} // namespace borealith::platform
