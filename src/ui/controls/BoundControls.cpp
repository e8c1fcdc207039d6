/*
 * Ties each control to its binding in both directions: the control's change signal or callback
 * runs set, while a token appended to the caller's list runs get and shows the result. The tokens
 * hold the raw control pointer, so they must not run once the control is gone.
 */
#include "ui/controls/BoundControls.h"

#include "ui/controls/StepSlider.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace borealith::ui {

void bindCheckable(QAbstractButton* button, Binding<bool> binding, Tokens& tokens)
{
    QObject::connect(button, &QAbstractButton::toggled, button, std::move(binding.set));
    tokens.emplace_back([button, get = std::move(binding.get)] {
        // toggled fires for setChecked as well as for a click, so without the blocker each refresh
        // would call set.
        const QSignalBlocker quiet(button);
        button->setChecked(get());
        button->update();
    });
}

void bindLineEdit(QLineEdit* field, Binding<QString> binding, Tokens& tokens)
{
    QObject::connect(field, &QLineEdit::textEdited, field, std::move(binding.set));
    tokens.emplace_back([field, get = std::move(binding.get)] {
        const QString text = get();
        if (field->text() == text) return;
        const QSignalBlocker quiet(field);
        field->setText(text);
    });
}

void bindStepSlider(StepSlider* slider, Binding<double> binding, Tokens& tokens)
{
    slider->onChange = std::move(binding.set);
    tokens.emplace_back([slider, get = std::move(binding.get)] { slider->showValue(get()); });
}

} // namespace borealith::ui
