/*
 * Maps a range of numbers onto the whole positions 0 to stepCount() of a QSlider, with positionOf
 * and valueAt converting each way. User input changes the position, and valueChanged passes the
 * snapped value to onChange. setSteps and showValue block signals so that the program's own
 * updates stay silent, while moveTo reports as a user's change would. The accessible interface
 * works on the same slider but speaks in numbers multiplied by shownScale().
 */
#include "ui/controls/StepSlider.h"

#include "ui/accessibility/AccessibleFactoryTarget.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLocale>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace borealith::ui {

namespace {

constexpr int kFreeSteps = 1000;

class StepSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StepSliderAccessible(StepSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    // Clients find the value interface only through this call. The cast matters because the result
    // is a void pointer and the class has two bases at different addresses.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return QLocale().toString(shown(slider()->steppedValue()));
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return shown(slider()->steppedValue()); }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Undoes the scale that shown() applies: with a scale of 100, 92 moves the slider to 0.92.
        // A value that is no finite number, or a disabled slider, changes nothing.
        if (ok && std::isfinite(number) && slider()->isEnabled()) slider()->moveTo(number / slider()->shownScale());
    }
    QVariant maximumValue() const override { return shown(slider()->upper()); }
    QVariant minimumValue() const override { return shown(slider()->lower()); }
    QVariant minimumStepSize() const override
    {
        const double span = slider()->upper() - slider()->lower();
        // Without a fixed step, a range of 1 to 4 reports 3 / 1000 = 0.003.
        return shown(slider()->step() > 0 ? slider()->step() : span / kFreeSteps);
    }

private:
    StepSlider* slider() const { return static_cast<StepSlider*>(widget()); }
    // Rounded to a millionth so that a quality of 0.93 reads 93, not 93.00000000000001.
    double shown(double value) const { return std::round(value * slider()->shownScale() * 1e6) / 1e6; }
};

QAccessibleInterface* sliderInterface(const QString& className, QObject* object)
{
    auto* slider = accessibleFactoryTarget<StepSlider>(className, object);
    // Null tells Qt to go on to the next factory, so other widgets keep their usual interfaces.
    return slider ? new StepSliderAccessible(slider) : nullptr;
}

} // namespace

double snappedToStep(double v, double step)
{
    // Multiples count from zero, not from the slider's lower end: 1.26 with a step of 0.5 is 2.52
    // steps, rounded to 3, giving 1.5.
    return step > 0 ? std::round(v / step) * step : v;
}

StepSlider::StepSlider(double lower, double upper, double step, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    static std::once_flag accessibility;
    // Factories serve the whole process, so the first slider installs it for all later ones.
    std::call_once(accessibility, [] { QAccessible::installFactory(sliderInterface); });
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
    // A smaller range can push the handle back and emit valueChanged, which would reach onChange
    // as if the user had moved it. The handle keeps its position number, so the owner should call
    // showValue afterwards.
    const QSignalBlocker quiet(this);
    setRange(0, stepCount());
    setSingleStep(1);
    // A page is a tenth of the track but at least one step: 300 steps give 30, 5 steps give 1.
    setPageStep(std::max(1, stepCount() / 10));
}

int StepSlider::stepCount() const
{
    const double span = m_upper - m_lower;
    if (m_step <= 0 || span <= 0) return kFreeSteps;
    // Rounded, not truncated: 0.3 / 0.1 comes out just under 3 in floating point and would lose a
    // step. The result is at least 1, so valueAt can divide by it.
    return std::max(1, int(std::lround(span / m_step)));
}

int StepSlider::positionOf(double value) const
{
    const double span = m_upper - m_lower;
    // Values outside the range go to the nearer end, and a value that is not finite or an empty
    // range goes to 0. From 1 to 4 in steps of 0.01, 2.5 is half of 300 steps, position 150, and 9
    // is position 300.
    const double fraction = span > 0 && std::isfinite(value) ? std::clamp((value - m_lower) / span, 0.0, 1.0) : 0;
    return int(std::lround(fraction * stepCount()));
}

void StepSlider::showValue(double value)
{
    // The user's drag wins over a refresh that arrives in the middle of it.
    if (isSliderDown()) return;
    const QSignalBlocker quiet(this); // showing a value is not a change
    setValue(positionOf(value));
}

void StepSlider::moveTo(double value)
{
    const int position = positionOf(value);
    // The same step again is still the user's choice (a value typed that snaps to the handle's).
    if (position == this->value() && onChange) onChange(valueAt(position));
    // Reports through valueChanged when the position changes; when it does not, Qt emits nothing
    // and the call above has already reported.
    setValue(position);
}

void StepSlider::setShownScale(double scale)
{
    // Other scales are ignored, because setCurrentValue divides by this one.
    if (std::isfinite(scale) && scale > 0) m_shownScale = scale;
}

double StepSlider::steppedValue() const
{
    return valueAt(value());
}

double StepSlider::valueAt(int position) const
{
    // The even division can miss the steps when they do not fill the range, hence the snap below:
    // from 0 to 1 in steps of 0.3 there are 3 positions, and position 1 gives 0.333, snapped to
    // 0.3.
    const double raw = m_lower + (m_upper - m_lower) * position / stepCount();
    // Rounded to a millionth so that 0.05 + 3 × 0.01 is stored as 0.08, not 0.08000000000000002.
    return std::round(snappedToStep(raw, m_step) * 1e6) / 1e6;
}

} // namespace borealith::ui
