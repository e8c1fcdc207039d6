#pragma once

// What one main window shares with its menus that no model of the window holds: the route the
// window is asked to open, and the actions its controllers install (adding a folder, the zoom
// and fit of the stage or the browser). What the menus show of the library (the selection, the
// photos on show, the sort order, the thumbnail size, framing) they read from the window's
// library model. One per main window; main thread only.
//
// Every property is observable. The route notifies only when it changes (by route equality);
// actions cannot be compared and notify on every assignment. An empty action means "not
// available": its menu item is disabled.
//
// Routing: a command sets requestedRoute; the content controller, observing it, clears it back
// to none first and then carries the route out, so the same request later notifies again.

#include "appcore/AppRoute.h"
#include "platform/observation/Observable.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

namespace borealith::appcore {

class AppCommandContext {
public:
    using Action = std::function<void()>;

    AppCommandContext() = default;
    AppCommandContext(const AppCommandContext&) = delete;
    AppCommandContext& operator=(const AppCommandContext&) = delete;

#define BOREALITH_CONTEXT_PROPERTY(Type, name, Setter) \
    const Type& name() const                           \
    {                                                  \
        return m_##name.get();                         \
    }                                                  \
    void Setter(Type value)                            \
    {                                                  \
        m_##name.set(std::move(value));                \
    }

    BOREALITH_CONTEXT_PROPERTY(std::optional<AppRoute>, requestedRoute, setRequestedRoute)
    BOREALITH_CONTEXT_PROPERTY(Action, importDirectory, setImportDirectory)
    BOREALITH_CONTEXT_PROPERTY(Action, zoomIn, setZoomIn)
    BOREALITH_CONTEXT_PROPERTY(Action, zoomOut, setZoomOut)
    BOREALITH_CONTEXT_PROPERTY(Action, fitPhoto, setFitPhoto)

#undef BOREALITH_CONTEXT_PROPERTY

    // Runs an installed action; returns false when none is installed.
    static bool perform(const Action& action)
    {
        if (!action) return false;
        action();
        return true;
    }

private:
    platform::Observable<std::optional<AppRoute>> m_requestedRoute;
    platform::AlwaysNotifying<Action> m_importDirectory;
    platform::AlwaysNotifying<Action> m_zoomIn;
    platform::AlwaysNotifying<Action> m_zoomOut;
    platform::AlwaysNotifying<Action> m_fitPhoto;
};

} // namespace borealith::appcore
