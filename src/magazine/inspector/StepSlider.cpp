/*
 * Maps a range of doubles onto the whole-number positions of a QSlider, starting at 0. Values
 * become positions in setValue(), and positions become values in valueAt(), which serves both
 * value() and onChange.
 */
#include "magazine/inspector/StepSlider.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace borealith::magazine {

namespace {

constexpr int kMinimumWidth = 130;

} // namespace

StepSlider::StepSlider(double minimum, double maximum, double step, const QString& accessibleName, QWidget* parent)
    : QSlider(Qt::Horizontal, parent),
      m_minimum(minimum),
      m_step(step)
{
    // Rounded because the quotient may fall just under a whole number; 1 to 4 in steps of 0.01
    // gives positions 0 to 300.
    setRange(0, int(std::lround((maximum - minimum) / step)));
    setSingleStep(1);
    setPageStep(std::max(1, QSlider::maximum() / 10));
    setMinimumWidth(kMinimumWidth);
    setAccessibleName(accessibleName);
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (onChange) onChange(valueAt(position));
    });
}

void StepSlider::setValue(double value)
{
    // A NaN or infinite value shows as the minimum. With the range 1 to 4 by 0.01, 2.5 becomes
    // position 150, and 9 becomes 800, which is clamped to 300.
    const double steps = std::isfinite(value) ? (value - m_minimum) / m_step : 0;
    const int position = int(std::clamp<double>(std::round(steps), minimum(), maximum()));
    const QSignalBlocker quiet(this); // showing a value is not a change
    QSlider::setValue(position);
}

double StepSlider::value() const
{
    return valueAt(QSlider::value());
}

double StepSlider::valueAt(int position) const
{
    // Rounded to the step's precision so that 0.05 + 3 × 0.01 is 0.08 and not 0.08000000000000002.
    const double raw = m_minimum + position * m_step;
    return std::round(raw * 1e6) / 1e6;
}

} // namespace borealith::magazine
