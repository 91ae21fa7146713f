/*
 * Reads a JSON text over a copy of the current settings and returns the result. Members that are
 * absent keep their value, so a small text can change one thing. Each group of settings has its
 * own reader, which checks the values it takes and reports errors through the node they came from.
 * Null needs a second pass, because the reader treats it as absent.
 */
#include "standins/service_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/data.h"

namespace {

// Turns a step's name into its index in the delays and failures. The names come from the enum
// itself, so a step added there is accepted here as well. An unknown name fails with the list of
// valid ones.
size_t StepIndex(const std::string& name, const DataNode& member) {
    constexpr auto kNames = EnumNames(ServiceStep{});
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) member.Fail(fmt::format("expected one of {}", fmt::join(kNames, ", ")));
    return static_cast<size_t>(found - kNames.begin());
}

float ReadSeconds(const DataNode& node) {
    const float seconds = node.As<float>();
    // Zero is allowed. Written this way round, the test also refuses a value that is not a number,
    // as such a comparison is false.
    node.Check(seconds >= 0, "expected 0 or more seconds");
    return seconds;
}

void ReadSteps(const DataNode& node, ServiceSettings& settings) {
    if (const auto delays = node.Find("delays")) {
        // Cleared first, so the section replaces the earlier one whole: a text that names one step
        // drops the delays set before for the others. Without the section they all stay.
        settings.delays = {};
        for (const auto& [name, seconds] : delays->Members())
            settings.delays[StepIndex(name, seconds)] = ReadSeconds(seconds);
    }
    if (const auto failures = node.Find("failures")) {
        settings.failures = {};
        for (const auto& [name, count] : failures->Members()) {
            // Compared before the value is read as a number, since "always" is a text. The check
            // below relies on the same order and asks for an int only from a number.
            const bool isAlways = count.Raw() == Json("always");
            count.Check(isAlways || (count.IsNumber() && count.As<int>() >= 0), "expected a count or \"always\"");
            settings.failures[StepIndex(name, count)] = isAlways ? ServiceSettings::kAlways : count.As<int>();
        }
    }
}

void ReadConfigurations(const DataNode& node, ServiceSettings& settings) {
    if (const auto config = node.Find("remoteConfig")) {
        // Numbers pass too, and RemoteConfigValue turns them into text when asked. Nested objects
        // and lists are refused.
        for (const auto& [key, value] : config->Members())
            value.Check(value.IsString() || value.IsNumber(), "expected a text");
        settings.remoteConfig = config->Raw();
    }
    if (const auto test = node.Find("abTest")) {
        // A test that is given sets both ids, so one left out becomes empty and does not keep its
        // earlier value.
        settings.abTestId = test->Get<std::string>("id", "");
        settings.abTestVariant = test->Get<std::string>("variant", "");
    }
    if (const auto config = node.Find("cloudConfig")) {
        config->Check(config->IsObject(), "expected an object");
        settings.cloudConfig = config->Raw();
    }
    // The position of the word is cast to the enum, so the words have to stay in the order of its
    // values.
    if (const auto origin = node.Find("cloudOrigin"))
        settings.cloudOrigin = static_cast<ConfigOrigin>(origin->OneOf(std::array{"default", "cached", "remote"}));
    node.Read("cloudStartThrows", settings.cloudStartThrows);
    // A text is kept as it is, while an object is stored as its JSON text, so the payload can be
    // written either way.
    if (const auto payload = node.Find("conversion"))
        settings.conversion = payload->IsString() ? payload->As<std::string>() : payload->Raw().Dump();
}

void ReadAds(const DataNode& node, ServiceSettings& settings) {
    node.Read("rewarded", settings.rewarded);
    node.Read("interstitial", settings.interstitial);
    node.Read("country", settings.country);
    node.Read("revenue", settings.revenue);
    // Read by hand for the sake of the range check, which a plain Read would not make.
    if (const auto delay = node.Find("rewardAfterClose")) settings.rewardAfterClose = ReadSeconds(*delay);
    node.Read("adsTakeFocus", settings.adsTakeFocus);
    node.Read("bannerImpressionFirst", settings.bannerImpressionFirst);
}

void ReadDevice(const DataNode& node, ServiceSettings& settings) {
    if (const auto answer = node.Find("notifications")) {
        // The first four stand in the order of NotificationPermission, as the index is cast to it.
        // "ask" has to stay last: its index 4 plus 1 equals the size 5, which empties the setting
        // so that the player is asked. "denied" gives 1 and is cast.
        static constexpr std::array kAnswers{"not_determined", "denied", "authorized", "provisional", "ask"};
        const size_t index = answer->OneOf(kAnswers);
        if (index + 1 == kAnswers.size()) settings.notifications.reset();
        else settings.notifications = static_cast<NotificationPermission>(index);
    }
    // The sides are copied only if the member was there; otherwise the zeros in this local array
    // would wipe out the earlier insets.
    if (std::array<int, 4> sides{}; node.Read("insets", sides))
        settings.insets = {sides[0], sides[1], sides[2], sides[3]};
    node.Read("orientation", settings.orientation);
    node.Read("batteryLevel", settings.batteryLevel);
    node.Read("batteryStatus", settings.batteryStatus);
}

void ReadSettings(const DataNode& node, ServiceSettings& settings) {
    node.Check(node.IsObject(), "expected an object");
    node.Read("online", settings.online);
    node.Read("onCarrier", settings.onCarrier);
    // Index 1 is "required", so swapping the two words would turn the meaning round.
    if (const auto consent = node.Find("consent"))
        settings.isConsentRequired = consent->OneOf(std::array{"not_required", "required"}) == 1;
    ReadSteps(node, settings);
    ReadConfigurations(node, settings);
    ReadAds(node, settings);
    ReadDevice(node, settings);
}

}  // namespace

ServiceSettings ServiceSettings::With(std::string_view sourceName, std::string_view json) const {
    // All changes go to this copy, so the settings that With is called on stay as they were.
    ServiceSettings settings = *this;
    ReadDataText(sourceName, json, [&](const DataNode& root) { ReadSettings(root, settings); });
    // The reader takes null for absent, but for these two it means something.
    const Json changes = Json::Parse(json);
    // Runs after the normal read, which leaves these two at their old values when they are null. A
    // null remoteConfig then means that none is delivered, and a null rewardAfterClose empties the
    // optional.
    for (const auto& [name, value] : changes.AllMembers()) {
        if (value.IsNull() && name == "remoteConfig") settings.remoteConfig = nullptr;
        if (value.IsNull() && name == "rewardAfterClose") settings.rewardAfterClose.reset();
    }
    return settings;
}
