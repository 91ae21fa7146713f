// The cloud services' stand-ins: a sign-in, and the configuration blocks of the services file.
#pragma once

#include "game/services/vendors/cloud.h"
#include "standins/standin_context.h"

// Declares the account side and the configuration side of the cloud as two classes that share the
// context and the service name but not their state. A configuration fetch does not check for a
// sign-in. The getters answer from memory, and the requests report back through callbacks or an
// event.
class LocalCloudServices : public StandIn<ICloudServices> {
public:
    explicit LocalCloudServices(StandInContext& shared) : StandIn(shared, "Cloud") {}

    void Initialize(Completion done) override;
    CloudState State() const override { return state; }
    void SignInAnonymously(Completion done) override;
    bool IsSignedIn() const override { return isSignedIn; }
    // There is one fixed player, known only while signed in.
    std::string PlayerId() const override { return isSignedIn ? "local-player" : ""; }
    void ClearSignInToken() override { Record("clear_token"); }

private:
    CloudState state = CloudState::Uninitialized;
    // Follows the latest answer to a sign-in; ClearSignInToken leaves it as it is.
    bool isSignedIn = false;
};

class LocalCloudConfig : public StandIn<ICloudConfig> {
public:
    explicit LocalCloudConfig(StandInContext& shared) : StandIn(shared, "Cloud") {}

    void Fetch() override;
    std::vector<std::string> Keys() const override;
    std::string GetJson(const std::string& key, const std::string& fallback) const override;
    bool GetBool(const std::string& key, bool fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    int GetInt(const std::string& key, int fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;

private:
    // An empty object until a fetch succeeds, so lookups work from the start.
    Json fetched = Json::MakeObject();
};
