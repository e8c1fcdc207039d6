/*
 * Draws the sample once per font into a throwaway image and records the resolved font in a list
 * that lasts as long as the process. The public call only queues this work as idle steps.
 */
#include "ui/warmup/FontWarmUp.h"

#include "ui/warmup/IdleSteps.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace borealith::ui {

namespace {

QList<QFont>& warmedFonts()
{
    static QList<QFont> fonts;
    return fonts;
}

QFont resolved(const QFont& font)
{
    // Attributes the font leaves unset come from the application font, so a change of that font
    // can make the same request count as new.
    return font.resolve(QGuiApplication::font());
}

bool warmUp(const QFont& font, const QString& sample)
{
    // Checked when the step runs, so a duplicate within one list is skipped too.
    if (isFontWarmedUp(font)) return false;
    const QFont shown = resolved(font);
    warmedFonts().append(shown);
    const QFontMetricsF metrics(shown);
    // Drawn into an opaque image, as into the window's backing store: the same glyph cache.
    QImage canvas(int(std::ceil(metrics.horizontalAdvance(sample))) + 4, int(std::ceil(metrics.height())) + 4,
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(shown);
    // Two of the four extra pixels go before the text; the baseline lies one ascent below them.
    painter.drawText(QPointF(2, 2 + metrics.ascent()), sample);
    return true;
}

} // namespace

bool isFontWarmedUp(const QFont& font)
{
    return warmedFonts().contains(resolved(font));
}

void warmUpFontsWhenIdle(QList<QFont> fonts, QString sample, std::chrono::milliseconds delay)
{
    QList<IdleStep> steps;
    for (QFont& font : fonts) steps.append([font = std::move(font), sample] { return warmUp(font, sample); });
    runOneATurnWhenIdle(std::move(steps), delay);
}

} // namespace borealith::ui
