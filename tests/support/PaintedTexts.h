#pragma once

// Every text a widget tree paints, as it paints it: the tree is rendered into a paint device that
// draws nothing and records each run of text with the widget that drew it, its font and pen, the
// box its glyphs take and the clip in effect. What a grab shows as pixels, this shows as texts:
// a label cut by its frame, a title drawn with an ellipsis, two lines drawn over each other.
//
//   for (const PaintedText& text : paintedTexts(window, inspector->geometry()))
//       EXPECT_FALSE(text.isClipped()) << text.describe();
//
// Text a widget paints into a pixmap first (a cached image, a graphics effect) is not seen.
// Widget tests only.

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextItem>
#include <QWidget>

#include <vector>

namespace borealith::testing {

struct PaintedText {
    QPointer<QWidget> widget; // the widget whose paint event drew it
    QString text;
    QFont font;
    QColor pen;
    QRectF ink; // the glyphs' bounds, in the root's coordinates
    double baseline = 0; // in the root's coordinates
    QRectF clip; // where the painter let it draw, in the root's coordinates

    // Part of the glyphs falls outside the clip (a pixel's rounding spared).
    bool isClipped() const
    {
        return ink.left() < clip.left() - 1 || ink.right() > clip.right() + 1 || ink.top() < clip.top() - 1 ||
            ink.bottom() > clip.bottom() + 1;
    }
    std::string describe() const
    {
        QString where = widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("?");
        for (const QWidget* at = widget; at; at = at->parentWidget())
            if (!at->objectName().isEmpty()) {
                where += QStringLiteral(" in ") + at->objectName();
                break;
            }
        const auto box = [](const QRectF& r) {
            return QStringLiteral("%1,%2 %3×%4")
                .arg(r.x(), 0, 'f', 1)
                .arg(r.y(), 0, 'f', 1)
                .arg(r.width(), 0, 'f', 1)
                .arg(r.height(), 0, 'f', 1);
        };
        return (QLatin1Char('"') + text + QStringLiteral("\" by ") + where + QStringLiteral(", glyphs ") + box(ink) +
                QStringLiteral(", room ") + box(clip))
            .toStdString();
    }
};

namespace painted_detail {

class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<PaintedText> texts;
    QPointer<QWidget> painting;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        QPainter* p = painter();
        if (!p || item.text().trimmed().isEmpty()) return;
        const QTransform toRoot = p->deviceTransform();
        const QFontMetricsF metrics(item.font(), p->device());
        const QRectF glyphs = metrics.tightBoundingRect(item.text()).translated(origin);
        // Spaces at either end have no ink; a run of them alone was skipped above.
        QRectF room = p->hasClipping() ? p->clipBoundingRect() : QRectF(-1e6, -1e6, 2e6, 2e6);
        QRectF shown = toRoot.mapRect(room);
        const QRegion system = systemClip();
        if (!system.isEmpty()) shown = shown.intersected(QRectF(system.boundingRect()));
        texts.push_back({painting, item.text(), item.font(), p->pen().color(), toRoot.mapRect(glyphs),
                         toRoot.map(origin).y(), shown});
    }
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
        case PdmDpiY:
        case PdmPhysicalDpiY: return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

// Tells the engine which widget paints: paint events are sent one widget after another.
class PaintWatcher final : public QObject {
public:
    explicit PaintWatcher(RecordingEngine& engine) : m_engine(engine) { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_engine.painting = static_cast<QWidget*>(watched);
        return false;
    }

private:
    RecordingEngine& m_engine;
};

} // namespace painted_detail

// The texts `root` paints within `area` (its own coordinates; the whole of it when empty).
inline std::vector<PaintedText> paintedTexts(QWidget* root, QRect area = {})
{
    using namespace painted_detail;
    if (area.isEmpty()) area = root->rect();
    RecordingDevice device(root->size());
    {
        PaintWatcher watcher(device.engine());
        // At the area's own place, so the device's coordinates are the root's.
        root->render(&device, area.topLeft(), QRegion(area), QWidget::DrawChildren);
    }
    return std::move(device.engine().texts);
}

} // namespace borealith::testing
