#include "ui/ApplicationBehaviours.h"

#include "ui/ButtonAccessibility.h"
#include "ui/ColumnWheelPolicy.h"
#include "ui/ComboBoxAccessibility.h"
#include "ui/FocusReturn.h"
#include "ui/PopupAccessibility.h"

namespace borealith::ui {

void installApplicationBehaviours()
{
    ColumnWheelPolicy::install();
    FocusReturn::install();
    PopupAccessibility::install();
    ButtonAccessibility::install();
    ComboBoxAccessibility::install();
}

} // namespace borealith::ui
