#include "ui/CachedDropShadowEffect.h"

#include <QPainter>

// Qt's own blur, exported by QtWidgets for its effects: the shadow looks exactly as Qt's does.
void qt_blurImage(QPainter* painter, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                  int transposed = 0);

namespace borealith::ui {

namespace {

size_t pixelsKey(const QImage& image)
{
    return qHashMulti(0, image.size(), image.devicePixelRatio(), image.format(),
                      qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

} // namespace

QImage CachedDropShadowEffect::shadowFor(const QPixmap& source)
{
    const size_t key = qHashMulti(pixelsKey(source.toImage()), color().rgba(), blurRadius(), offset().x(), offset().y());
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
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull()) return;
    const QImage shadow = shadowFor(source);
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(at, shadow);
    painter->drawPixmap(at, source);
    painter->setWorldTransform(restore);
}

} // namespace borealith::ui
