/*
 * A slider of integer positions stands for a range of doubles: setSteps() sets how many positions
 * there are, showValue() maps a value to a position without calling onChange, and valueAt() maps a
 * position back, for onChange and for steppedValue().
 */
#include "ui/StepSlider.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace borealith::ui {

namespace {

constexpr int kFreeSteps = 1000;

} // namespace

double snappedToStep(double v, double step)
{
    // Multiples count from zero: 0.37 with step 0.25 is 1.48 steps, rounded to 1, so 0.25.
    return step > 0 ? std::round(v / step) * step : v;
}

StepSlider::StepSlider(double lower, double upper, double step, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setSteps(lower, upper, step);
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (onChange) onChange(valueAt(position));
    });
}

void StepSlider::setSteps(double lower, double upper, double step)
{
    m_lower = lower;
    m_upper = upper;
    m_step = step;
    // A narrower range can clamp the position, which would otherwise reach onChange.
    const QSignalBlocker quiet(this);
    setRange(0, stepCount());
    setSingleStep(1);
    setPageStep(std::max(1, stepCount() / 10));
}

int StepSlider::stepCount() const
{
    const double span = m_upper - m_lower;
    if (m_step <= 0 || span <= 0) return kFreeSteps;
    // At least 1, as valueAt() divides by it.
    return std::max(1, int(std::lround(span / m_step)));
}

void StepSlider::showValue(double value)
{
    // A drag in progress wins over values shown from outside.
    if (isSliderDown()) return;
    const double span = m_upper - m_lower;
    const double fraction = span > 0 && std::isfinite(value) ? std::clamp((value - m_lower) / span, 0.0, 1.0) : 0;
    const QSignalBlocker quiet(this); // showing a value is not a change
    setValue(int(std::lround(fraction * stepCount())));
}

double StepSlider::steppedValue() const
{
    return valueAt(value());
}

double StepSlider::valueAt(int position) const
{
    const double raw = m_lower + (m_upper - m_lower) * position / stepCount();
    // Rounded to a millionth so that 0.05 + 3 × 0.01 is stored as 0.08, not 0.08000000000000002.
    return std::round(snappedToStep(raw, m_step) * 1e6) / 1e6;
}

} // namespace borealith::ui
