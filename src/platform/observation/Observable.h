#pragma once

// One observed property of a model. Reading it with get() inside an observation (an
// ObservationToken's body) subscribes that observation to it; set() notifies the observations
// that read it.
//
//   class Selection {
//   public:
//       bool isSelecting() const { return m_isSelecting.get(); }
//       void setSelecting(bool value) { m_isSelecting.set(value); }
//   private:
//       Observable<bool> m_isSelecting {false};
//       AlwaysNotifying<std::function<void()>> m_selectAll;   // actions cannot be compared
//   };
//
// By default a set notifies only when the new value differs from the stored one (with the
// type's operator==, so lists and maps compare element by element and a NaN always differs).
// AlwaysNotifying notifies on every set. Models are used from the main thread; the value is not
// guarded for other threads. revision() moves on every store, equal or not, and every change in
// place: a value derived from the property and kept with its revision is current while the two
// match.

#include "platform/observation/ObservationTracking.h"

#include <cstdint>
#include <utility>

namespace borealith::platform {

enum class NotifyPolicy {
    whenChanged, // notify only when the new value differs
    always, // notify on every assignment (values that cannot be compared, such as actions)
};

template <class T, NotifyPolicy Policy = NotifyPolicy::whenChanged>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initial) : m_value(std::move(initial)) {}

    // The value, registering the read with the current observation.
    const T& get() const
    {
        m_cell.recordRead();
        return m_value;
    }

    // The value without registering a read.
    const T& peek() const { return m_value; }

    // Moves on every set() and mutate(); reading does not move it.
    std::uint64_t revision() const { return m_revision; }

    // Stores `value`; returns true when observers were notified.
    bool set(T value)
    {
        ++m_revision;
        if constexpr (Policy == NotifyPolicy::whenChanged) {
            if (m_value == value) {
                m_value = std::move(value);
                return false;
            }
        }
        m_value = std::move(value);
        m_cell.notifyChange();
        return true;
    }

    // Changes the value in place and notifies (always: the change cannot be compared cheaply).
    template <class F>
    void mutate(F&& change)
    {
        ++m_revision; // first: a change that throws halfway has still touched the value
        change(m_value);
        m_cell.notifyChange();
    }

private:
    T m_value{};
    std::uint64_t m_revision = 0;
    ObservationCell m_cell;
};

template <class T>
using AlwaysNotifying = Observable<T, NotifyPolicy::always>;

} // namespace borealith::platform
