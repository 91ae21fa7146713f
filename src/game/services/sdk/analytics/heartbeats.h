// The "heartbeat" event: how the player has been touching the screen, every half minute of play.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/sdk/analytics/analytics_service.h"

namespace QuorvaleSDK {

// Times are real seconds; the distance is in screens.
struct HeartbeatData {
    float Distance = 0;
    float TouchTime = 0;
    float NonTouchTime = 0;
    float NonGameTime = 0;
    float AllTime = 0;
    int TouchCount = 0;
};

// Counts touches, and raises a heartbeat after each interval of focused, unpaused time.
class HeartbeatsCounter : public Component {
public:
    explicit HeartbeatsCounter(float intervalSeconds) : interval(intervalSeconds) {}

    Event<const HeartbeatData&> OnHeartbeatReady;

private:
    void Wake() override;
    void Update() override;
    void CountTouches(float seconds);
    void Reset();

    float interval;
    float timeline = 0;
    double startTime = 0;
    bool wasPaused = false;
    HeartbeatData counts;
};

// Values that the game wants read at every heartbeat. Bound from the very start.
struct HeartbeatCurrentValues {
    std::map<std::string, std::function<float()>> getters;
};

class HeartbeatService : public Object {
public:
    void RegisterHeartbeatListener(IAnalytics& vendor);
    // Does nothing without a listener.
    void StartCollecting();

    // Each adds to the next heartbeat's total; before collecting starts they do nothing.
    void AddCurrencyIncome(const std::string& name, float value);
    void AddCurrencyExpense(const std::string& name, float value);
    void AddGameSpecificAction(const std::string& action, int count);

private:
    void OnHeartbeatDataReady(const HeartbeatData& data);

    std::vector<IAnalytics*> listeners;
    Ref<HeartbeatsCounter> counter;
    std::map<std::string, float> currencyIncomes, currencyExpenses;
    std::map<std::string, int64_t> gameActions;
};

}  // namespace QuorvaleSDK
