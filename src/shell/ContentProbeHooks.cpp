/*
 * Installs the hooks through which the performance probe opens, steps, frames and closes the
 * stage, and a connection that switches the library's display mode. The hooks live outside the
 * controller and can outlast it, so they hold it through a QPointer and do nothing once it is
 * gone. The connection has the controller as its context and ends with it.
 */
#include "shell/ContentViewController.h"

#include "browser/GridBrowserView.h"
#include "browser/LibraryBrowserView.h"
#include "browser/LibraryDisplayMode.h"
#include "browser/LibraryModel.h"
#include "perf/PerfProbeHooks.h"
#include "ui/AppNotifications.h"

#include <QPointer>

namespace borealith::shell {

namespace {

// The first photo of the grid whose top edge lies within the visible area (else the first one
// that meets it), opened as a click on its tile opens it; false outside the grid.
bool openFirstVisiblePhoto(ContentViewController& content)
{
    browser::GridBrowserView* grid = content.browser() ? content.browser()->grid() : nullptr;
    if (!grid || content.model().displayMode() != browser::LibraryDisplayMode::grid) return false;
    const browser::GridLayout& layout = grid->layout();
    const QRectF visible = grid->visibleRect();
    const browser::IndexRange range = layout.indexRange(visible);
    if (range.isEmpty()) return false;
    // Stays the choice when no tile's top edge is in view. With the visible area starting at 500,
    // a tile from 400 to 600 is passed over for one starting at 610.
    int chosen = range.lower;
    for (int index = range.lower; index < range.upper; ++index) {
        if (layout.frames[std::size_t(index)].top() >= visible.top()) {
            chosen = index;
            break;
        }
    }
    const auto& photos = grid->photos();
    // The index comes from the layout, so it is checked against the photo list before it is used
    // there.
    if (chosen < 0 || std::size_t(chosen) >= photos.size()) return false;
    return grid->openPhoto(photos[std::size_t(chosen)].id);
}

} // namespace

void ContentViewController::installProbeHooks()
{
    namespace probe = perf::PerfProbe;
    QPointer self(this);
    probe::openStageHook = [self] { return self && openFirstVisiblePhoto(*self); };
    probe::stepStageHook = [self](int count) {
        if (self && count != 0 && self->stage().isOpen()) self->stage().step(count);
    };
    probe::toggleFramingHook = [self] {
        if (self) self->stage().toggleFraming();
    };
    probe::closeStageHook = [self] {
        if (self) self->stage().leave();
    };
    connect(&ui::AppNotifications::shared(), &ui::AppNotifications::perfProbeDisplayModeRequested, this,
            [this](const QString& raw) {
                // A name that matches no display mode leaves the current one in place.
                if (const auto mode = browser::libraryDisplayMode(raw)) model().setDisplayMode(*mode);
            });
}

} // namespace borealith::shell
