#pragma once

// Plain Qt controls kept in step with a binding: the control shows what the binding reads now
// and again whenever a property that read looks at changes (an observation token, appended to
// `tokens`, which the owning page or form keeps), and only the user's own change goes through
// the binding's `set`; showing the model's value never writes it back.
//
//   ui::bindCheckable(toggle, ui::bindingOf(prefs.keepLastFrame), m_tokens);

#include "platform/observation/ObservationToken.h"
#include "ui/controls/Binding.h"

#include <QString>

#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace borealith::ui {

using Tokens = std::vector<platform::ObservationToken>;

// A checkable button (a switch, a check box) over an on/off value.
void bindCheckable(QAbstractButton* button, Binding<bool> binding, Tokens& tokens);

// A line edit over a text. Every edit is written at once; the model's text is shown only when
// it differs from the text on screen, so typing keeps its cursor.
void bindLineEdit(QLineEdit* field, Binding<QString> binding, Tokens& tokens);

class StepSlider;

// A stepped slider over a number: the user's moves are written, the model's value is shown.
void bindStepSlider(StepSlider* slider, Binding<double> binding, Tokens& tokens);

} // namespace borealith::ui
