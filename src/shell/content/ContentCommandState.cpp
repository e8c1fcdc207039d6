// The actions the content pane installs in the window's command context, which the menus' zoom
// and fit commands run: the stage's zoom while it is open, else the browser's.

#include "shell/content/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"

#include <QPointer>

namespace borealith::shell {

void ContentViewController::installCommandActions()
{
    appcore::AppCommandContext& context = *m_model.stores().commandContext;
    QPointer self(this);
    context.setZoomIn([self] {
        if (self) self->stepZoom(1.25);
    });
    context.setZoomOut([self] {
        if (self) self->stepZoom(0.8);
    });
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
