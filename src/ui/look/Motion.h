#pragma once

// The animation curves and durations of the window chrome. Every duration goes through
// duration(), which is 0 while the desktop has animations off (its "reduce motion"):
//
//   auto* fade = new QVariantAnimation(this);
//   fade->setDuration(Motion::duration(200));
//   fade->setEasingCurve(Motion::easeOut());

#include <QEasingCurve>

namespace borealith::ui::Motion {

// Opening the stage, stepping to another photo in it, laying its photo out.
QEasingCurve stage();
// Closing the stage.
QEasingCurve stageDismiss();
// A tile's hover highlight and the fade-in of its first image.
QEasingCurve easeOut();

// True while the desktop asks for no animations.
bool reduceMotion();
// `milliseconds`, or 0 under reduced motion.
int duration(int milliseconds);

} // namespace borealith::ui::Motion
