#pragma once

// A horizontal slider over a range of numbers in fixed steps. It shows a value handed to it
// (the nearest step within its range) without reporting anything: only a change the user makes,
// by mouse or keyboard, reaches onChange. So a stored value outside the range is displayed at
// the end of the track and stays stored as it was until the user moves the slider.
//
//   auto* slider = new StepSlider(1, 4, 0.01, QStringLiteral("照片缩放"));
//   slider->onChange = [this](double scale) { … };
//   slider->setValue(stored);

#include <QSlider>

#include <functional>

namespace borealith::magazine {

class StepSlider : public QSlider {
public:
    StepSlider(double minimum, double maximum, double step, const QString& accessibleName, QWidget* parent = nullptr);

    // Shows `value` without calling onChange.
    void setValue(double value);
    // The value the slider shows.
    double value() const;

    std::function<void(double)> onChange;

private:
    double valueAt(int position) const;

    double m_minimum;
    double m_step;
};

} // namespace borealith::magazine
