/*
 * Switches on the interface behaviours in a single call, by running the install function of each
 * helper class in turn.
 */
#include "ui/ApplicationBehaviours.h"

#include "ui/ButtonAccessibility.h"
#include "ui/ColumnWheelPolicy.h"
#include "ui/ComboBoxAccessibility.h"
#include "ui/FocusReturn.h"
#include "ui/PopupAccessibility.h"
#include "ui/WindowFrameAppearance.h"

namespace borealith::ui {

void installApplicationBehaviours()
{
    ColumnWheelPolicy::install();
    FocusReturn::install();
    PopupAccessibility::install();
    ButtonAccessibility::install();
    ComboBoxAccessibility::install();
    WindowFrameAppearance::install();
}

} // namespace borealith::ui
