/*
 * Forwards calls from game code to the analytics services that the locator holds at that moment.
 * Each function resolves its service anew and does nothing when it gets null, so callers need no
 * check of their own. Level and screen calls are packed into one report for the game service;
 * currency and action calls feed the heartbeat.
 */
#include "game/services/sdk/analytics/common_events.h"

#include "game/services/sdk/analytics/game_analytics.h"
#include "game/services/sdk/analytics/heartbeats.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK::CommonEvents {

namespace {

AnalyticsGameService* GameService() { return Quorvale::ServiceLocator().Resolve<AnalyticsGameService>(); }

// Null stands for a blank name as well as for an unbound service, so one check in the caller
// covers both.
HeartbeatService* HeartbeatsFor(const std::string& name) {
    return IsBlank(name) ? nullptr : Quorvale::ServiceLocator().Resolve<HeartbeatService>();
}

}  // namespace

void NotifyLevelStart(int level, const std::string& levelId, const EventParams& data) {
    if (auto* service = GameService()) service->NotifyLevelStart({level, levelId, data});
}

void NotifyLevelContinue(int level, const std::string& levelId, const EventParams& data) {
    if (auto* service = GameService()) service->NotifyLevelContinue({level, levelId, data});
}

void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const EventParams& data) {
    if (auto* service = GameService()) service->NotifyLevelCompleted({level, levelId, data}, completed);
}

void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber, const EventParams& data) {
    if (auto* service = GameService()) service->SendScreenEvent({screenName, std::nullopt, levelNumber, data});
}

void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                      std::optional<int> levelNumber, const EventParams& data) {
    if (auto* service = GameService()) service->SendScreenEvent({screenName, screenActionName, levelNumber, data});
}

void AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter) {
    auto* values = Quorvale::ServiceLocator().Resolve<HeartbeatCurrentValues>();
    // A second getter under the same name replaces the first. An empty function is turned away
    // here because the heartbeat calls the stored getters without a check. Whatever a getter
    // captures must outlive the heartbeats, since nothing here removes it.
    if (values && getter && !IsBlank(name)) values->getters[name] = std::move(getter);
}

void AddCurrencyIncome(const std::string& name, float value) {
    if (auto* heartbeats = HeartbeatsFor(name)) heartbeats->AddCurrencyIncome(name, value);
}

void AddCurrencyExpense(const std::string& name, float value) {
    if (auto* heartbeats = HeartbeatsFor(name)) heartbeats->AddCurrencyExpense(name, value);
}

void SetGameSpecificAction(const std::string& action, int count) {
    if (auto* heartbeats = HeartbeatsFor(action)) heartbeats->AddGameSpecificAction(action, count);
}

}  // namespace QuorvaleSDK::CommonEvents
