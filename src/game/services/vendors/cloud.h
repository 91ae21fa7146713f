// The cloud services: their start, anonymous sign-in, and the remote configuration they carry.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/services/vendors/vendor.h"

enum class CloudState { Uninitialized, Initializing, Initialized };
constexpr auto EnumNames(CloudState) { return std::array{"Uninitialized", "Initializing", "Initialized"}; }

class ICloudServices : public Object {
public:
    using Completion = std::function<void(std::optional<VendorError>)>;

    // May end without an error and still not be initialised.
    virtual void Initialize(Completion done) = 0;
    virtual CloudState State() const = 0;

    virtual void SignInAnonymously(Completion done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual void ClearSignInToken() = 0;
};

// Default values, those that an earlier run cached, or those fetched just now.
enum class ConfigOrigin { Default, Cached, Remote };

// Every getter gives its fallback until a fetch has completed.
class ICloudConfig : public Object {
public:
    Event<ConfigOrigin> OnFetchCompleted;

    virtual void Fetch() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetJson(const std::string& key, const std::string& fallback = "{}") const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
};
