// What the content pane publishes to the window's command context, so the menus enable their
// items and reach the window, and the zoom actions behind them.

#include "shell/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"

#include <QPointer>

namespace borealith::shell {

void ContentViewController::syncCommandContext(qsizetype shownPhotos)
{
    appcore::AppCommandContext& context = *m_model.stores().commandContext;
    const QList<QUuid>& selected = m_model.selectedIDs();
    context.setCanToggleSelection(shownPhotos > 0 || m_model.isSelecting()); // the mode can always be left
    context.setCanOpenEditor(!selected.isEmpty());
    context.setIsSelecting(m_model.isSelecting());
    context.setSelectedPhotoCount(selected.size());
    context.setSelectedPhotoIDs(selected);
    context.setTotalPhotoCount(std::min<qint64>(shownPhotos, browser::LibraryModel::maxSelection));

    QPointer self(this);
    context.setToggleSelection([self] {
        if (self) self->m_model.toggleSelectionMode();
    });
    context.setSelectAll([self] {
        if (self) self->m_model.selectAll();
    });
    context.setClearSelection([self] {
        if (!self) return;
        // Empties the selection and keeps selection mode as it was.
        const bool selecting = self->m_model.isSelecting();
        self->m_model.setSelection({});
        if (selecting && !self->m_model.isSelecting()) self->m_model.toggleSelectionMode();
    });
    context.setCanZoomIn(true);
    context.setCanZoomOut(true);
    context.setZoomIn([self] {
        if (self) self->stepZoom(1.25);
    });
    context.setZoomOut([self] {
        if (self) self->stepZoom(0.8);
    });
    context.setCanFitPhoto(true);
    context.setFitPhoto([self] {
        if (self) self->m_stage->setZoom(1);
    });
}

void ContentViewController::stepZoom(double factor)
{
    if (m_stage->isOpen()) {
        m_stage->setZoom(m_stage->host().zoomScale() * factor);
        return;
    }
    if (factor > 1)
        m_browser->zoomIn();
    else
        m_browser->zoomOut();
}

} // namespace borealith::shell
