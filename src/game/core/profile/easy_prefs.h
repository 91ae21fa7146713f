// Typed slots over single keys of the preference store. They keep nothing themselves: every read
// and write goes to the store.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/platform/prefs.h"
#include "game/core/profile/json_date_time.h"

// T is bool (stored as 1 or 0, true above 0), int, float or JsonDateTime. The key's text must
// outlive the slot.
template <class T>
struct EasyPrefsValue {
    T Get() const;
    void Set(T value) const;
    bool HasValue() const { return Prefs::HasKey(key); }
    operator T() const { return Get(); }

    std::string_view key;
    T defaultValue{};
};

using EasyPrefsBool = EasyPrefsValue<bool>;
using EasyPrefsInt = EasyPrefsValue<int>;
using EasyPrefsFloat = EasyPrefsValue<float>;
// Reading a text that is no date throws.
using EasyPrefsDateTime = EasyPrefsValue<JsonDateTime>;

// A bool that only a stored 1 makes true.
struct PrefsFlag {
    bool Get() const { return Prefs::GetInt(key, defaultValue) == 1; }
    void Set(bool value) const { Prefs::SetInt(key, value); }
    operator bool() const { return Get(); }

    std::string_view key;
    bool defaultValue = false;
};

// A slot that reports every assignment, with the old value and the new.
template <class T, class Slot>
class EventablePrefs {
public:
    EventablePrefs(std::string_view key, T defaultValue) : slot{key, defaultValue} {}

    T Get() const { return slot.Get(); }
    operator T() const { return Get(); }
    void Set(T value) {
        const T old = Get();
        slot.Set(value);
        OnChanged(old, Get());
    }

    Event<T, T> OnChanged;

private:
    Slot slot;
};

using EventablePrefsBool = EventablePrefs<bool, PrefsFlag>;
using EventablePrefsInt = EventablePrefs<int, EasyPrefsInt>;

// A value in memory only that reports every assignment.
template <class T>
class EventableValue {
public:
    const T& Get() const { return value; }
    operator T() const { return value; }
    void Set(T newValue) {
        value = std::move(newValue);
        OnChanged(value);
    }

    Event<T> OnChanged;

private:
    T value{};
};
