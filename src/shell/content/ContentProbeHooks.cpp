#include "shell/content/ContentViewController.h"

#include "browser/grid/GridBrowserView.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryDisplayMode.h"
#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "perf/PerfProbeHooks.h"
#include "ui/application/AppNotifications.h"

#include <QPointer>

#include <optional>

namespace borealith::shell {

namespace {

// The index of the first photo of the grid whose top edge lies within the visible area (else of
// the first one that meets it); none outside the grid or without a visible tile.
std::optional<std::size_t> firstVisiblePhoto(ContentViewController& content)
{
    browser::GridBrowserView* grid = content.browser() ? content.browser()->grid() : nullptr;
    if (!grid || content.model().displayMode() != browser::LibraryDisplayMode::grid) return std::nullopt;
    const browser::GridLayout& layout = grid->layout();
    const QRectF visible = grid->visibleRect();
    const browser::IndexRange range = layout.indexRange(visible);
    if (range.isEmpty()) return std::nullopt;
    int chosen = range.lower;
    for (int index = range.lower; index < range.upper; ++index) {
        if (layout.frames[std::size_t(index)].top() >= visible.top()) {
            chosen = index;
            break;
        }
    }
    if (chosen < 0 || std::size_t(chosen) >= grid->photos().size()) return std::nullopt;
    return std::size_t(chosen);
}

// Opens the first visible photo as a click on its tile opens it; false outside the grid.
bool openFirstVisiblePhoto(ContentViewController& content)
{
    const std::optional<std::size_t> first = firstVisiblePhoto(content);
    return first && content.browser()->grid()->openPhoto(content.browser()->grid()->photos()[*first].id);
}

// Frames `count` photos from the first visible one together, as the footer frames a selection.
std::shared_ptr<framing::FramingSession> frameVisiblePhotos(ContentViewController& content, int count)
{
    const std::optional<std::size_t> first = firstVisiblePhoto(content);
    if (!first) return nullptr;
    const auto& photos = content.browser()->grid()->photos();
    QList<QUuid> targets;
    for (std::size_t index = *first; index < photos.size() && targets.size() < count; ++index)
        targets.append(photos[index].id);
    if (targets.size() < 2) return nullptr;
    content.stage().enterFraming(targets, targets.front());
    return content.model().framing();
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
    probe::frameVisiblePhotosHook = [self](int count) {
        return self ? frameVisiblePhotos(*self, count) : nullptr;
    };
    probe::closeStageHook = [self] {
        if (self) self->stage().leave();
    };
    connect(&ui::AppNotifications::shared(), &ui::AppNotifications::perfProbeDisplayModeRequested, this,
            [this](const QString& raw) {
                if (const auto mode = browser::libraryDisplayMode(raw)) model().setDisplayMode(*mode);
            });
}

} // namespace borealith::shell
