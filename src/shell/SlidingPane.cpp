#include "shell/SlidingPane.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <optional>

namespace borealith::shell {

namespace {

// What the window last painted of `widget`, from its backing store's image.
std::optional<QPixmap> windowPixels(const QWidget* widget)
{
    QBackingStore* store = widget->window()->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image) return std::nullopt;
    const double ratio = image->devicePixelRatio();
    const QRect logical(widget->mapTo(widget->window(), QPoint()), widget->size());
    const QRect device(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                       QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    if (!image->rect().contains(device)) return std::nullopt;
    QImage pixels = image->copy(device);
    pixels.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(pixels));
}

// No ancestor of `widget` cuts any of it off. (QWidget::visibleRegion would also leave out its
// opaque children, which the window's pixels show as well.)
bool isWhollyOnShow(const QWidget* widget)
{
    QRect frame = widget->rect();
    for (const QWidget* child = widget; !child->isWindow(); child = child->parentWidget()) {
        frame.translate(child->pos());
        if (!child->parentWidget()->rect().contains(frame)) return false;
    }
    return true;
}

} // namespace

// Lies over the view. Opaque, so that Qt paints nothing of the view beneath it; clicks pass
// through to the view.
class SlidingPane::Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // The view's pixels as its window shows them when all of it is on show (a pane that starts
    // to shut), else the view painted anew.
    void take(QWidget* view, bool shown)
    {
        if (shown && view->isVisible() && isWhollyOnShow(view)) {
            if (const auto pixels = windowPixels(view)) {
                m_pixmap = *pixels;
                return;
            }
        }
        // A view shown or changed in this turn may still wait for its layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_pixmap = view->grab();
    }
    void drop() { m_pixmap = QPixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawPixmap(event->rect(), m_pixmap, event->rect());
    }

private:
    QPixmap m_pixmap;
};

SlidingPane::SlidingPane(QWidget* view, QWidget* parent) : QWidget(parent), m_view(view)
{
    // The view follows the pane down to no width when the pane shuts.
    setMinimumWidth(view->minimumWidth());
    setMaximumWidth(view->maximumWidth());
    m_view->setMinimumWidth(0);
    m_view->setMaximumWidth(QWIDGETSIZE_MAX);
    m_view->setParent(this);
    m_picture = new Picture(this);
}

void SlidingPane::hold(int width, Edge edge)
{
    m_hold = Hold{std::max(width, this->width()), edge};
    placeView();
}

void SlidingPane::release()
{
    if (!m_hold) return;
    m_hold.reset();
    m_picture->hide();
    m_picture->drop();
    placeView();
}

void SlidingPane::showPicture()
{
    if (!m_hold || m_picture->isVisible()) return;
    m_picture->take(m_view, true);
    m_picture->setGeometry(m_view->geometry());
    m_picture->raise();
    m_picture->show();
}

bool SlidingPane::showsPicture() const
{
    return m_picture->isVisible();
}

void SlidingPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_hold) m_hold->width = std::max(m_hold->width, width());
    placeView();
}

void SlidingPane::placeView()
{
    QRect frame = rect();
    if (m_hold) frame = QRect(m_hold->edge == Edge::left ? 0 : width() - m_hold->width, 0, m_hold->width, height());
    const bool resized = frame.size() != m_view->size();
    m_view->setGeometry(frame);
    if (!m_picture->isVisible()) return;
    m_picture->setGeometry(frame);
    if (resized) m_picture->take(m_view, false);
}

} // namespace borealith::shell
