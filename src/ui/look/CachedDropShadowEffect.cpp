#include "ui/look/CachedDropShadowEffect.h"

#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <optional>

// Qt's own blur, exported by QtWidgets for its effects: the shadow looks exactly as Qt's does.
void qt_blurImage(QPainter* painter, QImage& blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);

namespace borealith::ui {

namespace {

// How far a painting moved since an earlier one, when it moved by whole device pixels and did
// nothing else.
std::optional<QPoint> wholePixelShift(const QTransform& from, const QTransform& to, double ratio)
{
    if (from.type() > QTransform::TxTranslate || to.type() > QTransform::TxTranslate) return std::nullopt;
    const QPointF shift(to.dx() - from.dx(), to.dy() - from.dy());
    const QPoint whole = shift.toPoint();
    const QPointF device = shift * ratio;
    if (QPointF(whole) != shift || device != QPointF(device.toPoint())) return std::nullopt;
    return whole;
}

size_t pixelsKey(const QImage& image)
{
    return qHashMulti(0, image.size(), image.devicePixelRatio(), image.format(),
                      qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

} // namespace

void CachedDropShadowEffect::attachTo(QWidget* widget)
{
    if (m_widget) m_widget->removeEventFilter(this);
    m_widget = widget;
    m_source = QPixmap();
    widget->setGraphicsEffect(this);
    widget->installEventFilter(this);
}

bool CachedDropShadowEffect::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing in a hidden widget is marked for repainting: what changed in it meanwhile has to
    // be painted when it shows again.
    if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) m_source = QPixmap();
    return QGraphicsDropShadowEffect::eventFilter(watched, event);
}

QPixmap CachedDropShadowEffect::sourceFor(const QPainter& painter, QPoint* at)
{
    const QPaintDevice* device = painter.device();
    const QSize deviceSize = device ? QSize(device->width(), device->height()) : QSize();
    const double ratio = device ? device->devicePixelRatio() : 1;
    // Qt puts the pixels it paints of a widget for its effect in QPixmapCache (though it reuses
    // them only for graphics items), and takes them out whenever the widget or anything in it is
    // marked for repainting (QWidget::update, a move, a resize, a child shown or hidden). So
    // while the cache still shares the pixels kept here, they are the widget's current pixels, as
    // long as marking happens at all: the widget is shown in a window with a backing store.
    const bool unchanged = m_widget && m_widget->isVisible() && m_widget->window()->backingStore() &&
        !m_source.isNull() && !m_source.isDetached() && deviceSize == m_sourceDevice && ratio == m_sourceRatio &&
        blurRadius() == m_sourceBlurRadius && offset() == m_sourceOffset;
    // Something the widget sits in moving (a pane sliding in) moves the widget without marking
    // it for repainting: its pixels are the same, at another place.
    const std::optional<QPoint> shift =
        unchanged ? wholePixelShift(m_sourceTransform, painter.worldTransform(), ratio) : std::nullopt;
    if (shift) {
        m_sourceAt += *shift;
        m_sourceTransform = painter.worldTransform();
        *at = m_sourceAt;
        return m_source;
    }
    m_source = QPixmap();
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, at, PadToEffectiveBoundingRect);
    ++m_sourcePaints;
    if (m_widget) {
        m_source = source;
        m_sourceAt = *at;
        m_sourceTransform = painter.worldTransform();
        m_sourceDevice = deviceSize;
        m_sourceRatio = ratio;
        m_sourceBlurRadius = blurRadius();
        m_sourceOffset = offset();
    }
    return source;
}

QImage CachedDropShadowEffect::shadowFor(const QPixmap& source)
{
    const size_t look = qHashMulti(0, color().rgba(), blurRadius(), offset().x(), offset().y());
    // The very pixmap of the last paint needs no second look at its pixels.
    if (source.cacheKey() == m_shadowSource && look == m_shadowLook && !m_shadow.isNull()) return m_shadow;
    m_shadowSource = source.cacheKey();
    m_shadowLook = look;
    const size_t key = qHashMulti(pixelsKey(source.toImage()), look);
    if (key == m_sourceKey && !m_shadow.isNull()) return m_shadow;
    // The steps of Qt's drop-shadow filter: the source moved by the offset, its alpha blurred,
    // then filled with the shadow's colour.
    QImage moved(source.size(), QImage::Format_ARGB32_Premultiplied);
    moved.setDevicePixelRatio(source.devicePixelRatio());
    moved.fill(0);
    {
        QPainter painter(&moved);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(offset(), source);
    }
    QImage blurred(moved.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.setDevicePixelRatio(source.devicePixelRatio());
    blurred.fill(0);
    {
        QPainter painter(&blurred);
        qt_blurImage(&painter, moved, blurRadius(), false, true);
    }
    {
        QPainter painter(&blurred);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(blurred.rect(), color());
    }
    m_sourceKey = key;
    m_shadow = blurred;
    ++m_blurCount;
    return m_shadow;
}

void CachedDropShadowEffect::draw(QPainter* painter)
{
    if (blurRadius() <= 0 && offset().isNull()) {
        drawSource(painter);
        return;
    }
    // In device pixels, as Qt's shadow draws, so nothing is scaled.
    QPoint at;
    const QPixmap source = sourceFor(*painter, &at);
    if (source.isNull()) return;
    const QImage shadow = shadowFor(source);
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(at, shadow);
    painter->drawPixmap(at, source);
    painter->setWorldTransform(restore);
}

} // namespace borealith::ui
