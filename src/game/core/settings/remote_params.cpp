/*
 * Reads single remote values as typed ones. GaRemoteParam parses a text from the analytics service
 * and falls back to the default itself, while CloudRemoteParam picks the cloud getter for its type
 * and hands it the default. Neither stores a result, so a read asks the service again.
 */
#include "game/core/settings/remote_params.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/settings/remote_text.h"
#include "game/services/vendors/analytics_vendors.h"
#include "game/services/vendors/cloud.h"

template <class T>
T GaRemoteParam<T>::Value() const {
    const bool isVerbose = Application::IsDevelopmentBuild();
    const std::string text = Vendor<IGameAnalytics>().RemoteConfigValue(this->key);
    // Tested before parsing, because an empty text is a valid std::string and would otherwise
    // replace the default.
    if (text.empty()) {
        if (isVerbose) Log::Info("GA value is empty ({})", this->key);
        return this->defaultValue;
    }
    const std::optional<T> value = ParseRemoteText<T>(text);
    if (!value) {
        // A broken list is an error in every build; a single value that can't be read only a development
        // build reports.
        constexpr bool isList = std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>;
        if (isList || isVerbose) Log::Error("Can't parse GA value ({})", this->key);
        return this->defaultValue;
    }
    // Logs only the types that ToText accepts; for the others this block isn't compiled, and the
    // value is returned all the same.
    if constexpr (requires { ToText(*value); }) {
        if (isVerbose) Log::Info(Format("GA {0} param fetched: {1}", this->key, *value));
    }
    return *value;
}

// The template bodies are in this source file, so a type used elsewhere needs its own
// instantiation here or it won't link.
template class GaRemoteParam<int>;
template class GaRemoteParam<bool>;
template class GaRemoteParam<float>;
template class GaRemoteParam<std::string>;
template class GaRemoteParam<std::vector<int>>;
template class GaRemoteParam<std::vector<float>>;

template <class T>
T CloudRemoteParam<T>::Value() const {
    const ICloudConfig& config = Vendor<ICloudConfig>();
    T value;
    // Chosen at compile time. A type that isn't bool, int or float goes to GetString.
    if constexpr (std::is_same_v<T, bool>) value = config.GetBool(this->key, this->defaultValue);
    else if constexpr (std::is_same_v<T, int>) value = config.GetInt(this->key, this->defaultValue);
    else if constexpr (std::is_same_v<T, float>) value = config.GetFloat(this->key, this->defaultValue);
    else value = config.GetString(this->key, this->defaultValue);

    // A value equal to the default isn't logged, so silence doesn't show whether the key was
    // there.
    if (Application::IsDevelopmentBuild() && value != this->defaultValue)
        Log::Info("Cloud {} param fetched: {}", this->key, ToText(value));
    return value;
}

template class CloudRemoteParam<bool>;
template class CloudRemoteParam<float>;
template class CloudRemoteParam<int>;
template class CloudRemoteParam<std::string>;
