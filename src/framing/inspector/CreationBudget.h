#pragma once

// How many new widgets one reconcile of the inspector column makes. A column that would make more
// makes the first ones (in order) and leaves the rest to a later turn of the event loop, so no
// turn keeps the window waiting: a budget is asked before each new widget, grants at least one,
// and once it refuses, refuses every later one of that reconcile.
//
//   CreationBudget budget = CreationBudget::timed(5ms);
//   stack->reconcile(sections, &budget);
//   if (budget.wasExhausted()) scheduleAnotherTurn();
//
// Main thread only.

#include <QElapsedTimer>

#include <chrono>
#include <optional>

namespace borealith::framing::inspector {

class CreationBudget {
public:
    // Widgets are made until `share` of wall time has passed since the budget was made.
    static CreationBudget timed(std::chrono::milliseconds share);
    // At most `widgets` widgets (at least one).
    static CreationBudget counted(int widgets);

    // Whether the next new widget is made now; counts it when it is.
    bool allows();
    // Whether it refused a widget.
    bool wasExhausted() const { return m_exhausted; }

private:
    CreationBudget() = default;

    QElapsedTimer m_timer;
    std::optional<std::chrono::milliseconds> m_share;
    std::optional<int> m_widgets;
    int m_made = 0;
    bool m_exhausted = false;
};

} // namespace borealith::framing::inspector
