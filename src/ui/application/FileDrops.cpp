/*
 * Answers drag and drop for a target widget through an event filter. While the drag hovers, only
 * the presence of URLs is checked; the URLs themselves are read at the drop, where those that are
 * not local are left out. A drop with nothing left is refused and the callback is not run.
 */
#include "ui/application/FileDrops.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace borealith::ui::FileDrops {

namespace {

class DropFilter : public QObject {
public:
    DropFilter(QWidget* target, std::function<void(const QStringList&)> onPaths)
        : QObject(target),
          m_onPaths(std::move(onPaths))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Returning true
        // keeps the target's own drag handlers from running.
        case QEvent::DragMove: answerDrag(static_cast<QDragMoveEvent*>(event)); return true;
        case QEvent::Drop: {
            const QStringList paths = takeDrop(static_cast<QDropEvent*>(event));
            if (!paths.isEmpty() && m_onPaths) m_onPaths(paths);
            return true;
        }
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QStringList&)> m_onPaths;
};

} // namespace

QStringList localPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    // The other URLs are skipped one by one: a local a.jpg, a web address and a local folder b
    // give a.jpg and b.
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) paths << url.toLocalFile();
    return paths;
}

void answerDrag(QDragMoveEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

QStringList takeDrop(QDropEvent* event)
{
    const QStringList paths = event->mimeData() ? localPaths(event->mimeData()->urls()) : QStringList();
    if (paths.isEmpty()) {
        event->ignore();
        return paths;
    }
    // The action is set before accepting, because a source that is told its files were moved may
    // delete them.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return paths;
}

void install(QWidget* target, std::function<void(const QStringList&)> onPaths)
{
    target->setAcceptDrops(true);
    // The filter is a child of the target and dies with it, so whatever onPaths refers to must
    // live as long as the target.
    target->installEventFilter(new DropFilter(target, std::move(onPaths)));
}

} // namespace borealith::ui::FileDrops
