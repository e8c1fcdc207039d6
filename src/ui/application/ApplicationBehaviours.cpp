/*
 * Runs the installers in turn; the QApplication must exist first, since the wheel and frame
 * filters attach to qApp.
 */
#include "ui/application/ApplicationBehaviours.h"

#include "ui/accessibility/ButtonAccessibility.h"
#include "ui/application/ColumnWheelPolicy.h"
#include "ui/accessibility/ComboBoxAccessibility.h"
#include "ui/accessibility/FocusReturn.h"
#include "ui/accessibility/PopupAccessibility.h"
#include "ui/application/WindowFrameAppearance.h"

namespace borealith::ui {

void installApplicationBehaviours()
{
    // Application filters run newest first, so a filter from a later installer sees an event
    // before this one does.
    ColumnWheelPolicy::install();
    FocusReturn::install();
    PopupAccessibility::install();
    ButtonAccessibility::install();
    ComboBoxAccessibility::install();
    WindowFrameAppearance::install();
}

} // namespace borealith::ui
