#include "ui/ApplicationBehaviours.h"

#include "ui/ButtonAccessibility.h"
#include "ui/ColumnWheelPolicy.h"
#include "ui/FocusReturn.h"
#include "ui/PopupAccessibility.h"

namespace borealith::ui {

void installApplicationBehaviours()
{
    ColumnWheelPolicy::install();
    FocusReturn::install();
    PopupAccessibility::install();
    ButtonAccessibility::install();
}

} // namespace borealith::ui
