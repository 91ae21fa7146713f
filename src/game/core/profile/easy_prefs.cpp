/*
 * Chooses the store's int, float or string calls at compile time from the slot's type. The
 * template bodies are here, so another type needs its own instantiation at the end.
 */
#include "game/core/profile/easy_prefs.h"

#include "engine/base/json.h"

template <class T>
T EasyPrefsValue<T>::Get() const {
    // A stored 2 reads as true and -1 as false.
    if constexpr (std::is_same_v<T, bool>) return Prefs::GetInt(key, defaultValue) > 0;
    else if constexpr (std::is_same_v<T, int>) return Prefs::GetInt(key, defaultValue);
    else if constexpr (std::is_same_v<T, float>) return Prefs::GetFloat(key, defaultValue);
    else return HasValue() ? T::FromJson(Json::Parse(Prefs::GetString(key))) : defaultValue;
}

template <class T>
void EasyPrefsValue<T>::Set(T value) const {
    // bool is integral too, so true is stored as 1.
    if constexpr (std::is_integral_v<T>) Prefs::SetInt(key, value);
    else if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(key, value);
    else Prefs::SetString(key, value.ToJson().Dump());
}

template struct EasyPrefsValue<bool>;
template struct EasyPrefsValue<int>;
template struct EasyPrefsValue<float>;
template struct EasyPrefsValue<JsonDateTime>;
