#pragma once

// A value that a control reads and writes without owning it: a pair of closures over a model
// (or over another binding). Controls call `set` only for the user's own changes, never to echo
// what they display. A control rebuilt by a keyed column holds the binding it was last given; a
// settings row reads `get` inside an observation token, so it follows the model by itself.
//
//   ui::Binding<bool> fits{[s] { return s->configuration().fitsPhoto; },
//                          [s](bool on) { s->editConfiguration([on](auto& c) { c.fitsPhoto = on; }); }};

#include <functional>
#include <utility>

namespace borealith::ui {

template <class T>
struct Binding {
    std::function<T()> get;
    std::function<void(T)> set;

    T operator()() const { return get(); }

    // A binding of a derived value: reads through `read`, writes what `write` makes of the new
    // value (given the current outer value) through this binding.
    template <class U, class Read, class Write>
    Binding<U> map(Read read, Write write) const
    {
        auto outer = *this;
        return {[outer, read] { return read(outer.get()); },
                [outer, write](U value) { outer.set(write(outer.get(), std::move(value))); }};
    }
};

// A binding that reads `value` and writes nowhere (a display-only control).
template <class T>
Binding<T> constantBinding(T value)
{
    return {[value] { return value; }, [](T) {}};
}

} // namespace borealith::ui
