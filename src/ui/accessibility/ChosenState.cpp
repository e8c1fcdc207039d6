#include "ui/accessibility/ChosenState.h"

#include <QAbstractButton>

namespace borealith::ui {

void showChosen(QAbstractButton* button, bool chosen)
{
    if (!button->isCheckable()) {
        button->setCheckable(true);
        button->setAutoExclusive(true); // read as a radio button
    }
    if (button->isChecked() == chosen) return;
    // The checked one of auto-exclusive buttons cannot be unchecked, and none may be chosen
    // (a colour of one's own): the caller sets every button of the choice anyway.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(chosen);
    button->setAutoExclusive(exclusive);
}

} // namespace borealith::ui
