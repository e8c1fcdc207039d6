#pragma once

// A drop shadow that is blurred once per look of its widget rather than on every paint. Qt's own
// drop shadow blurs the widget's silhouette each time the widget is painted, and a widget
// floating over a scrolling view is painted with every frame of the scroll. This one draws the
// same shadow (Qt's blur, colour, radius and offset) and keeps it while the widget's pixels stay
// the same; attached with attachTo, it keeps the widget's own pixels too while nothing in the
// widget asks for a repaint, also while what it sits in moves by whole pixels. Main thread only.
//
//   (new CachedDropShadowEffect(pill))->attachTo(pill);

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QTransform>

class QWidget;

namespace borealith::ui {

class CachedDropShadowEffect : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

    // Becomes `widget`'s effect (QWidget::setGraphicsEffect) and keeps the widget's pixels
    // between paints while the widget is shown.
    void attachTo(QWidget* widget);

    // How many times the shadow has been blurred, and the widget painted for it (tests).
    int blurCount() const { return m_blurCount; }
    int sourcePaints() const { return m_sourcePaints; }

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap sourceFor(const QPainter& painter, QPoint* at);
    QImage shadowFor(const QPixmap& source);

    QPointer<QWidget> m_widget;
    // The widget's pixels as last painted for the shadow, and the painting they were for.
    QPixmap m_source;
    QPoint m_sourceAt;
    QTransform m_sourceTransform;
    QSize m_sourceDevice;
    double m_sourceRatio = 0;
    double m_sourceBlurRadius = 0;
    QPointF m_sourceOffset;

    size_t m_sourceKey = 0;
    qint64 m_shadowSource = 0;
    size_t m_shadowLook = 0;
    QImage m_shadow;
    int m_blurCount = 0;
    int m_sourcePaints = 0;
};

} // namespace borealith::ui
