#pragma once

// A labelled row with the kit's stepped slider and a number field over one number. The slider
// maps the number's range onto steps of `step` (a thousand steps when `step` is 0); a drag
// writes the value snapped to the step (halves away from zero), the field writes what is typed,
// held to the range but not snapped. Showing a value never writes it, and a stored value outside
// the range shows unchanged in the field until the user moves the slider.

#include "ui/controls/Binding.h"

#include <QLineEdit>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSlider;

namespace borealith::ui {
class StepSlider;
}

namespace borealith::ui {

struct SliderSpec {
    QString title;
    double lower = 0;
    double upper = 1;
    double step = 1;
    int fractionDigits = 0;
    QString suffix = {};
    QString identifier = {}; // empty: none
    // A context-menu item (resetTitle) that writes resetValue.
    std::optional<double> resetValue = {};
    QString resetTitle = {};
};

// `v` limited to [lower, upper].
double clampedTo(double v, double lower, double upper);
// The text of a number field: between 0 and `fractionDigits` digits after the separator.
QString formatNumber(double value, int fractionDigits, const QLocale& locale);

class NumberField : public QWidget {
public:
    NumberField(double lower, double upper, int fractionDigits, const QString& suffix, int width,
                QWidget* parent = nullptr);

    void setBinding(Binding<double> binding);
    void setRange(double lower, double upper);
    QLineEdit* field() const { return m_field; }

private:
    void commit();
    void show(double value);

    QLineEdit* m_field;
    QLabel* m_suffix = nullptr;
    double m_lower;
    double m_upper;
    int m_fractionDigits;
    Binding<double> m_binding;
};

class SliderRow : public QWidget {
    Q_OBJECT
public:
    explicit SliderRow(const SliderSpec& spec, QWidget* parent = nullptr);

    void apply(const SliderSpec& spec, Binding<double> binding);
    QSlider* slider() const;
    NumberField* numberField() const { return m_number; }
    QString title() const;
    // The row's context menu ("重置"), while it has a reset value.
    QMenu* resetMenu() const { return m_resetMenu; }

private:
    QLabel* m_label;
    StepSlider* m_slider;
    NumberField* m_number;
    SliderSpec m_spec;
    Binding<double> m_binding;
    QMenu* m_resetMenu = nullptr;
    QAction* m_reset = nullptr;
};

} // namespace borealith::ui
