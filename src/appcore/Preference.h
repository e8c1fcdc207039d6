#pragma once

// One preference of the user's: a value kept in user defaults under its own key, declared once
// with its key, its value when the key is absent or unusable, and the rule that holds it to its
// range. It is read when it is made (nothing is written back then); set() holds the value to its
// range, notifies the observers that read it when it changed, and writes it at once, changed or
// not. Read it by calling it: `preferences.exportQuality()`. Main thread only.
//
// A value is stored as the JSON its type gives: a Boolean, an integer, a double, or an
// enumeration's raw value as text.

#include "platform/defaults/UserDefaults.h"
#include "platform/json/Json.h"
#include "platform/observation/Observable.h"

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace borealith::appcore {

// How a preference reads what is stored under its key.
template <class T>
struct PreferenceRule {
    T fallback; // when the key is absent or holds no value of the preference's type
    T (*normalized)(T) = nullptr; // held to range, on read and on write
    bool zeroReadsAsFallback = false; // a stored 0 stands for "not chosen"
    bool (*usable)(T) = nullptr; // a stored value it refuses reads as the fallback
};

template <class T>
class Preference {
public:
    template <class Registry>
    Preference(Registry& registry, QString key, PreferenceRule<T> rule)
        : m_defaults(registry.defaults()), m_key(std::move(key)), m_rule(rule), m_value(read())
    {
        registry.add(this);
    }
    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

    T operator()() const { return m_value.get(); }
    void set(T value)
    {
        if (m_rule.normalized) value = m_rule.normalized(value);
        m_value.set(value);
        write(value);
    }

    const QString& key() const { return m_key; }
    T fallback() const { return m_rule.fallback; }

private:
    T read() const
    {
        const std::optional<T> stored = readStored();
        if (!stored || (m_rule.zeroReadsAsFallback && *stored == T{}) || (m_rule.usable && !m_rule.usable(*stored)))
            return m_rule.fallback;
        return m_rule.normalized ? m_rule.normalized(*stored) : *stored;
    }
    std::optional<T> readStored() const
    {
        if constexpr (std::is_same_v<T, bool>) {
            return m_defaults.boolValue(m_key);
        } else if constexpr (std::is_same_v<T, qint64>) {
            return m_defaults.integerValue(m_key);
        } else if constexpr (std::is_same_v<T, double>) {
            return m_defaults.doubleValue(m_key);
        } else {
            static_assert(std::is_enum_v<T>, "a preference is a Boolean, an integer, a double or an enumeration");
            const std::optional<QString> text = m_defaults.stringValue(m_key);
            return text ? platform::json::enumFromRaw<T>(*text) : std::nullopt;
        }
    }
    void write(T value)
    {
        if constexpr (std::is_same_v<T, double>) {
            m_defaults.setDouble(m_key, value);
        } else if constexpr (std::is_enum_v<T>) {
            m_defaults.setString(m_key, QString::fromUtf8(platform::json::rawValue(value).data()));
        } else {
            m_defaults.set(m_key, value);
        }
    }

    platform::UserDefaults& m_defaults;
    const QString m_key;
    const PreferenceRule<T> m_rule;
    platform::Observable<T> m_value;
};

} // namespace borealith::appcore
