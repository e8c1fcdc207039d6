#include "ui/FontWarmUp.h"

#include "platform/tasks/MainThread.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <memory>

namespace borealith::ui {

namespace {

QList<QFont>& warmedFonts()
{
    static QList<QFont> fonts;
    return fonts;
}

QFont resolved(const QFont& font)
{
    return font.resolve(QGuiApplication::font());
}

void warmUp(const QFont& font, const QString& sample)
{
    if (isFontWarmedUp(font)) return;
    const QFont shown = resolved(font);
    warmedFonts().append(shown);
    const QFontMetricsF metrics(shown);
    // Drawn into an opaque image, as into the window's backing store: the same glyph cache.
    QImage canvas(int(std::ceil(metrics.horizontalAdvance(sample))) + 4, int(std::ceil(metrics.height())) + 4,
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(shown);
    painter.drawText(QPointF(2, 2 + metrics.ascent()), sample);
}

} // namespace

bool isFontWarmedUp(const QFont& font)
{
    return warmedFonts().contains(resolved(font));
}

void warmUpFontsWhenIdle(QList<QFont> fonts, QString sample, std::chrono::milliseconds delay)
{
    platform::assertMainThread();
    // A zero timer fires on a turn of its own once the events waiting are handled: one font a turn.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    auto remaining = std::make_shared<QList<QFont>>(std::move(fonts));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, remaining, sample] {
        if (remaining->isEmpty()) {
            timer->deleteLater();
            return;
        }
        warmUp(remaining->takeFirst(), sample);
    });
    QTimer::singleShot(delay, timer, [timer] { timer->start(); });
}

} // namespace borealith::ui
