/*
 * Ties a slider and a text field to one number through a shared binding, which reads the stored
 * value and writes a new one. SliderRow::apply is the single way in: it takes over the spec and
 * binding, sets names and ranges, then shows the stored value in both controls. The slider, the
 * field and the reset item each write through the binding and do not update one another, so a
 * change made in one appears in the other when apply runs again.
 */
#include "ui/controls/SliderRow.h"

#include "ui/look/InspectorStyle.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/StepSlider.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>

#include <cmath>

namespace borealith::ui {

// NaN fails both comparisons and comes back as it is, so NumberField::commit checks for a finite
// number first.
double clampedTo(double v, double lower, double upper)
{
    return v < lower ? lower : (v > upper ? upper : v);
}

QString formatNumber(double value, int fractionDigits, const QLocale& locale)
{
    QString text = locale.toString(value, 'f', std::max(0, fractionDigits));
    // Trailing zeros go only when there is a fraction: without this test 100 would shrink to 1.
    // Trimming stops at the separator, so 10.00 becomes "10." and then "10", and 1.50 becomes
    // "1.5".
    if (fractionDigits > 0) {
        const QString point = locale.decimalPoint();
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(point)) text.chop(point.size());
    }
    // A small negative number can round to zero and keep its sign: −0.04 with one digit is "-0.0",
    // trimmed to "-0".
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    return text;
}

NumberField::NumberField(double lower, double upper, int fractionDigits, const QString& suffix, int width,
                         QWidget* parent)
    : QWidget(parent),
      m_field(new QLineEdit(this)),
      m_lower(lower),
      m_upper(upper),
      m_fractionDigits(std::max(0, fractionDigits))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_field->setFrame(false);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFont(InspectorStyle::monospacedFont(11));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    InspectorStyle::setTextRole(m_field, InspectorStyle::TextRole::secondary);
    row->addWidget(m_field);
    if (!suffix.isEmpty()) {
        // The suffix takes 10 of the width, so a field with a suffix is as wide as one without.
        m_field->setFixedWidth(width - 10);
        m_suffix = new KeptTextLabel(suffix, this);
        m_suffix->setFont(InspectorStyle::monospacedFont(10));
        m_suffix->setFixedWidth(10);
        InspectorStyle::setTextRole(m_suffix, InspectorStyle::TextRole::tertiary);
        row->addWidget(m_suffix);
    } else {
        m_field->setFixedWidth(width);
    }
    // Comes on Return and again when the field loses focus, also when nothing was typed; commit
    // tells these cases apart by the modified flag.
    connect(m_field, &QLineEdit::editingFinished, this, &NumberField::commit);
}

// Limits what is typed from now on; the text shown and the stored value stay as they are.
void NumberField::setRange(double lower, double upper)
{
    m_lower = lower;
    m_upper = upper;
}

// The binding must have a getter, as it is called here unchecked; SliderRow::apply returns before
// this call when there is none.
void NumberField::setBinding(Binding<double> binding)
{
    m_binding = std::move(binding);
    // Text the user is still editing is left alone, so a refresh does not wipe a half-typed
    // number.
    if (!m_field->hasFocus() || !m_field->isModified()) show(m_binding.get());
}

void NumberField::show(double value)
{
    const QString text = formatNumber(value, m_fractionDigits, QLocale());
    // Setting the same text again would move the cursor and drop the selection.
    if (text != m_field->text()) m_field->setText(text);
    // Marks the text as shown rather than typed, also when setText was skipped, so that commit
    // will not write it.
    m_field->setModified(false);
}

void NumberField::commit()
{
    if (!m_binding.get) return;
    bool ok = false;
    // Reads with the same default locale that show() writes with, so the decimal separator
    // matches.
    const double typed = QLocale().toDouble(m_field->text().trimmed(), &ok);
    // Only edited text is written. Tabbing through a field that shows a stored 0.1234 as "0.12"
    // must not store 0.12, nor may a stored value outside the range be pulled into it. With a
    // range of 0 to 1, a typed 5 is written as 1.
    if (ok && std::isfinite(typed) && m_field->isModified()) m_binding.set(clampedTo(typed, m_lower, m_upper));
    // Shows what is stored now, which also replaces text that was no number.
    show(m_binding.get());
}

SliderRow::SliderRow(const SliderSpec& spec, QWidget* parent)
    : QWidget(parent),
      m_label(new KeptTextLabel(this)),
      m_slider(new StepSlider(spec.lower, spec.upper, spec.step, this)),
      m_number(new NumberField(spec.lower, spec.upper, spec.fractionDigits, spec.suffix, 40, this)),
      m_spec(spec)
{
    QHBoxLayout* row = InspectorStyle::rowLayout(this, m_label);
    m_slider->setMinimumWidth(60);
    row->addWidget(m_slider, 1);
    row->addWidget(m_number);
    m_label->setBuddy(m_slider);
    // Looks up m_binding at the time of the change, so apply can swap the binding without
    // connecting again.
    m_slider->onChange = [this](double value) {
        if (m_binding.set) m_binding.set(value);
    };
    // Sets titles and ranges with an empty binding; no value is shown or written until the owner
    // calls apply with a real one.
    apply(spec, {});
}

QSlider* SliderRow::slider() const
{
    return m_slider;
}

void SliderRow::apply(const SliderSpec& spec, Binding<double> binding)
{
    m_spec = spec;
    m_binding = std::move(binding);
    InspectorStyle::setRowTitle(m_label, spec.title);
    setAccessibleName(spec.title);
    m_slider->setAccessibleName(spec.title);
    m_slider->setObjectName(spec.identifier);
    m_number->field()->setAccessibleName(spec.title);
    m_number->setRange(spec.lower, spec.upper);
    // Built at the first spec with a reset value and then reused. The action reads m_spec and
    // m_binding when triggered, so it writes the value of the latest spec.
    if (spec.resetValue && !m_reset) {
        // One menu kept for the row: a menu made afresh for each opening leaves its item's
        // accessible interface with the first one, and a reader finds it empty the next time.
        m_resetMenu = new QMenu(this);
        m_reset = m_resetMenu->addAction(QString());
        connect(m_reset, &QAction::triggered, this, [this] {
            if (m_binding.set && m_spec.resetValue) m_binding.set(*m_spec.resetValue);
        });
        for (QWidget* target : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_slider)}) {
            target->setContextMenuPolicy(Qt::CustomContextMenu);
            // The point arrives in the coordinates of the widget that was clicked, so that same
            // widget has to map it to the screen.
            connect(target, &QWidget::customContextMenuRequested, this,
                    [this, target](const QPoint& at) { m_resetMenu->popup(target->mapToGlobal(at)); });
        }
    }
    if (m_reset) m_reset->setText(spec.resetTitle);
    // Must come before showValue, which works out the handle's position from the range and step.
    m_slider->setSteps(spec.lower, spec.upper, spec.step);
    if (!m_binding.get) return;
    m_slider->showValue(m_binding.get());
    m_number->setBinding(m_binding);
}

QString SliderRow::title() const
{
    return m_spec.title;
}

} // namespace borealith::ui
