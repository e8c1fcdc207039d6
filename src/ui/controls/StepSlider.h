#pragma once

// A horizontal slider over a range of numbers in fixed steps (a thousand steps when the step is
// 0). It shows a value handed to it at the nearest step within its range without reporting
// anything, and leaves the handle alone while the user drags it; only a change the user makes, by
// mouse or keyboard, reaches onChange, snapped to the step. So a stored value outside the range
// shows at the end of the track and stays stored as it was until the user moves the slider.
// Assistive technologies read and set the number the slider stands for, within its range, not
// the position of its handle.
//
//   auto* slider = new StepSlider(1, 4, 0.01, this);
//   slider->setAccessibleName(AppL10n::string(QStringLiteral("照片缩放"), language));
//   slider->onChange = [this](double scale) { … };
//   slider->showValue(stored);

#include <QSlider>

#include <functional>

namespace borealith::ui {

// `v` snapped to a multiple of `step`, halves away from zero (unchanged when `step` is 0).
double snappedToStep(double v, double step);

class StepSlider : public QSlider {
    Q_OBJECT
public:
    StepSlider(double lower, double upper, double step, QWidget* parent = nullptr);

    void setSteps(double lower, double upper, double step);
    // Shows `value` without calling onChange.
    void showValue(double value);
    // The value at the handle.
    double steppedValue() const;
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    double step() const { return m_step; }
    // Moves the handle to the step nearest `value` as the user would, reporting it.
    void moveTo(double value);
    // The row shows the value times `scale` (a quality of 0.92 as "92%"): assistive technologies
    // read and set that number.
    void setShownScale(double scale);
    double shownScale() const { return m_shownScale; }

    std::function<void(double)> onChange;

private:
    int stepCount() const;
    double valueAt(int position) const;
    int positionOf(double value) const;

    double m_lower = 0;
    double m_upper = 1;
    double m_step = 0;
    double m_shownScale = 1;
};

} // namespace borealith::ui
