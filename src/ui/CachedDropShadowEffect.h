#pragma once

// A drop shadow that is blurred once per look of its widget rather than on every paint. Qt's own
// drop shadow blurs the widget's silhouette each time the widget is painted, and a widget
// floating over a scrolling view is painted with every frame of the scroll. This one draws the
// same shadow (Qt's blur, colour, radius and offset) and keeps it while the widget's pixels stay
// the same. Main thread only.

#include <QGraphicsDropShadowEffect>
#include <QImage>

namespace borealith::ui {

class CachedDropShadowEffect : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

    // How many times the shadow has been blurred (tests).
    int blurCount() const { return m_blurCount; }

protected:
    void draw(QPainter* painter) override;

private:
    QImage shadowFor(const QPixmap& source);

    size_t m_sourceKey = 0;
    QImage m_shadow;
    int m_blurCount = 0;
};

} // namespace borealith::ui
