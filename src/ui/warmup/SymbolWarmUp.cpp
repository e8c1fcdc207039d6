/*
 * Turns each symbol into idle steps that ask SymbolIcons for its pixmap and drop the result, as
 * only the drawing itself is wanted.
 */
#include "ui/warmup/SymbolWarmUp.h"

#include "ui/warmup/IdleSteps.h"
#include "ui/look/SymbolIcons.h"

#include <QApplication>

namespace borealith::ui {

namespace {

QColor currentTint(const DynamicColor& tint)
{
    return tint.resolved(appearanceOf(QApplication::palette()));
}

bool warmUp(const SymbolUse& use, double devicePixelRatio)
{
    const QColor tint = currentTint(use.tint);
    // The check and the drawing use the same resolved tint and ratio, so they ask about the same
    // pixmap.
    if (SymbolIcons::isDrawn(use.name, use.pointSize, tint, devicePixelRatio)) return false;
    SymbolIcons::pixmap(use.name, use.pointSize, tint, devicePixelRatio);
    return true;
}

} // namespace

void warmUpSymbolsWhenIdle(QList<SymbolUse> uses, std::chrono::milliseconds delay)
{
    QList<IdleStep> steps;
    // Each step captures its own copy of the symbol, because the list is gone by the time the
    // steps run.
    for (const SymbolUse& use : uses) {
        if (use.form == SymbolUse::Form::icon) {
            // One step per ratio spreads an icon's densities over several turns.
            for (double ratio : SymbolIcons::kIconRatios) steps.append([use, ratio] { return warmUp(use, ratio); });
        } else {
            // The screen's density when the step runs, as the view's would be.
            steps.append([use] { return warmUp(use, qApp->devicePixelRatio()); });
        }
    }
    runOneATurnWhenIdle(std::move(steps), delay);
}

} // namespace borealith::ui
