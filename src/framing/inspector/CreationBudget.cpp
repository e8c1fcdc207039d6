/*
 * Decides before each new widget whether it is still made, by a time share or by a count.
 */
#include "framing/inspector/CreationBudget.h"

#include <algorithm>

namespace borealith::framing::inspector {

CreationBudget CreationBudget::timed(std::chrono::milliseconds share)
{
    CreationBudget budget;
    budget.m_share = share;
    budget.m_timer.start();
    return budget;
}

CreationBudget CreationBudget::counted(int widgets)
{
    CreationBudget budget;
    budget.m_widgets = std::max(widgets, 1);
    return budget;
}

bool CreationBudget::allows()
{
    if (m_exhausted) return false;
    // With nothing made yet the limits are not looked at, so even a share that has already run out
    // grants one widget. counted(2) grants two calls and refuses the third.
    const bool spent = m_made > 0 &&
        ((m_widgets && m_made >= *m_widgets) ||
         (m_share && std::chrono::milliseconds(m_timer.elapsed()) >= *m_share));
    if (spent) {
        m_exhausted = true;
        return false;
    }
    ++m_made;
    return true;
}

} // namespace borealith::framing::inspector
