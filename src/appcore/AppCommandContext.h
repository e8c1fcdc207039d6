#pragma once

// The state one main window shares with the menu bar: flags and counts that enable menu items,
// the actions the window's controllers install, and the route the window is asked to open.
// One per main window; main thread only.
//
// Every property is observable. Values notify only when they change (the id list element by
// element, the route by route equality); actions cannot be compared and notify on every
// assignment. An empty action means "not available": its menu item is disabled.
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

    BOREALITH_CONTEXT_PROPERTY(bool, canToggleSelection, setCanToggleSelection)
    BOREALITH_CONTEXT_PROPERTY(bool, canOpenEditor, setCanOpenEditor)
    BOREALITH_CONTEXT_PROPERTY(bool, isSelecting, setIsSelecting)
    BOREALITH_CONTEXT_PROPERTY(qint64, selectedPhotoCount, setSelectedPhotoCount)
    BOREALITH_CONTEXT_PROPERTY(QList<QUuid>, selectedPhotoIDs, setSelectedPhotoIDs)
    BOREALITH_CONTEXT_PROPERTY(qint64, totalPhotoCount, setTotalPhotoCount)
    BOREALITH_CONTEXT_PROPERTY(std::optional<AppRoute>, requestedRoute, setRequestedRoute)
    BOREALITH_CONTEXT_PROPERTY(bool, canZoomIn, setCanZoomIn)
    BOREALITH_CONTEXT_PROPERTY(bool, canZoomOut, setCanZoomOut)
    BOREALITH_CONTEXT_PROPERTY(bool, canFitPhoto, setCanFitPhoto)
    BOREALITH_CONTEXT_PROPERTY(bool, isFraming, setIsFraming)
    BOREALITH_CONTEXT_PROPERTY(Action, importDirectory, setImportDirectory)
    BOREALITH_CONTEXT_PROPERTY(Action, toggleSelection, setToggleSelection)
    BOREALITH_CONTEXT_PROPERTY(Action, selectAll, setSelectAll)
    BOREALITH_CONTEXT_PROPERTY(Action, clearSelection, setClearSelection)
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
    platform::Observable<bool> m_canToggleSelection{false};
    platform::Observable<bool> m_canOpenEditor{false};
    platform::Observable<bool> m_isSelecting{false};
    platform::Observable<qint64> m_selectedPhotoCount{0};
    platform::Observable<QList<QUuid>> m_selectedPhotoIDs;
    platform::Observable<qint64> m_totalPhotoCount{0};
    platform::Observable<std::optional<AppRoute>> m_requestedRoute;
    platform::Observable<bool> m_canZoomIn{false};
    platform::Observable<bool> m_canZoomOut{false};
    platform::Observable<bool> m_canFitPhoto{false};
    platform::Observable<bool> m_isFraming{false};
    platform::AlwaysNotifying<Action> m_importDirectory;
    platform::AlwaysNotifying<Action> m_toggleSelection;
    platform::AlwaysNotifying<Action> m_selectAll;
    platform::AlwaysNotifying<Action> m_clearSelection;
    platform::AlwaysNotifying<Action> m_zoomIn;
    platform::AlwaysNotifying<Action> m_zoomOut;
    platform::AlwaysNotifying<Action> m_fitPhoto;
};

} // namespace borealith::appcore
