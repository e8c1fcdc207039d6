#pragma once

// The framing sessions of the running app: on the app-wide library, preferences and recipes,
// with the standard renderer, the export panels shown over the active window, the shared share
// writer and the system clock. These services live for the process, so a running export never
// outlives what it reports through.

#include "browser/model/AppStores.h"

#include <QList>
#include <QUuid>

#include <memory>

namespace borealith::framing {
class FramingSession;
}

namespace borealith::shell {

std::shared_ptr<framing::FramingSession> makeStandardFramingSession(const browser::AppStores& stores,
                                                                    const QList<QUuid>& targets, const QUuid& current);

} // namespace borealith::shell
