/*
 * Watches a window's resize events and, when one leaves it below its minimum, asks for a larger
 * size on the next turn of the event loop. Further resizes before that turn share the one
 * correction.
 */
#include "ui/application/LeastWindowSize.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace borealith::ui {

namespace {

class LeastSizeKeeper final : public QObject {
public:
    // As a child of the window the keeper is deleted with it, so nobody else has to hold it.
    explicit LeastSizeKeeper(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && !m_pending && tooSmall()) {
            // After the resize is handled: asking for another size from inside it is lost.
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                // Checked again, as the window may have changed since. Only the short side grows:
                // with a minimum of 1040 by 660, 900 by 700 becomes 1040 by 700.
                if (m_window && tooSmall() && !m_window->isMaximized() && !m_window->isFullScreen())
                    m_window->resize(m_window->size().expandedTo(m_window->minimumSize()));
            });
        }
        return false;
    }

private:
    bool tooSmall() const
    {
        const QSize least = m_window->minimumSize();
        return m_window->width() < least.width() || m_window->height() < least.height();
    }

    QPointer<QWidget> m_window;
    bool m_pending = false;
};

} // namespace

void keepLeastSize(QWidget* window)
{
    if (window) new LeastSizeKeeper(window);
}

} // namespace borealith::ui
