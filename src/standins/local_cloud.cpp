/*
 * Answers the start, the sign-in and the fetch through the context's simulated network, then
 * serves values out of the last configuration fetched. State is updated before the caller's
 * callback or event runs, so that it can be read from there.
 */
#include "standins/local_cloud.h"

void LocalCloudServices::Initialize(Completion done) {
    Record("initialize");
    // Visible through State() until the answer comes.
    state = CloudState::Initializing;
    context.AnswerOverNetwork(ServiceStep::CloudStart, [this, done](auto error) {
        // The callback gets an error only if this setting is on. After a network error it gets
        // none, and State() tells that the start failed.
        const bool throws = context.settings.cloudStartThrows;
        state = error || throws ? CloudState::Uninitialized : CloudState::Initialized;
        done(throws ? std::optional(VendorError{5, "The cloud services could not start"}) : std::nullopt);
    });
}

void LocalCloudServices::SignInAnonymously(Completion done) {
    Record("sign_in");
    context.AnswerOverNetwork(ServiceStep::CloudSignIn, [this, done](auto error) {
        // A failed attempt also ends an earlier sign-in.
        isSignedIn = !error;
        done(error);
    });
}

void LocalCloudConfig::Fetch() {
    Record("fetch");
    context.AnswerOverNetwork(ServiceStep::CloudFetch, [this](auto error) {
        const ConfigOrigin origin = error ? ConfigOrigin::Default : context.settings.cloudOrigin;
        // With the default origin, the values of an earlier fetch stay in place. Before any fetch
        // has succeeded there are none, and the getters give their fallbacks.
        if (origin != ConfigOrigin::Default) fetched = context.settings.cloudConfig;
        OnFetchCompleted(origin);
    });
}

std::vector<std::string> LocalCloudConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : fetched.AllMembers()) keys.push_back(key);
    return keys;
}

// A text stands for itself, so that the file can hand the game a block that is not JSON at all.
std::string LocalCloudConfig::GetJson(const std::string& key, const std::string& fallback) const {
    const Json* value = fetched.Find(key);
    return !value ? fallback : value->IsString() ? value->AsString() : value->Dump();
}

bool LocalCloudConfig::GetBool(const std::string& key, bool fallback) const {
    const Json* value = fetched.Find(key);
    // Only a JSON true or false counts; the text "true" gives the fallback.
    return value && value->IsBool() ? value->AsBool() : fallback;
}

float LocalCloudConfig::GetFloat(const std::string& key, float fallback) const {
    // Reads by way of text, so 2.5 and "2.5" both give 2.5. What does not parse gives the
    // fallback.
    return ParseFloat(GetJson(key, {})).value_or(fallback);
}

int LocalCloudConfig::GetInt(const std::string& key, int fallback) const {
    return ParseInt(GetJson(key, {})).value_or(fallback);
}

std::string LocalCloudConfig::GetString(const std::string& key, const std::string& fallback) const {
    // A text comes without its quotes, an object as its JSON.
    return GetJson(key, fallback);
}
