#pragma once

// Files and folders dragged in from the file manager. Every place of the library window a photo
// can land on takes them the same way: the drag is offered the copy operation whatever is under
// the pointer (no row or tile lights up as a target), and the drop hands its local paths to one
// callback, which imports them as the open panel's choice is imported.
//
//   FileDrops::install(browserContainer, [&model](const QStringList& paths) { model.importItems(paths); });
//
// Qt hands a drag to the widget under the pointer or, when that one takes no drops, to its
// nearest parent that does: installed on a container, the drop reaches every child that has no
// drop handling of its own. A drop without a local file or folder (a web address, text) is
// refused and imports nothing. Main thread only.

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

class QDragMoveEvent;
class QDropEvent;
class QWidget;

namespace borealith::ui::FileDrops {

// The local files and folders among dropped URLs, in their order.
QStringList localPaths(const QList<QUrl>& urls);

// Answers a drag entering or moving over a target (QDragEnterEvent is one): a drag that carries
// URLs is offered the copy operation, any other is ignored.
void answerDrag(QDragMoveEvent* event);
// The local paths of a drop, accepted as a copy; none, and the drop ignored, when it holds none.
QStringList takeDrop(QDropEvent* event);

// Makes `target` take drags of files and folders and hand the paths of each drop to `onPaths`.
void install(QWidget* target, std::function<void(const QStringList& paths)> onPaths);

} // namespace borealith::ui::FileDrops
