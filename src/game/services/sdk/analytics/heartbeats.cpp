/*
 * Measures touch activity and sends it to the registered vendors as a periodic event, together
 * with currency and action totals. The counter component sums time and touches frame by frame and
 * raises OnHeartbeatReady when the interval is full. The service answers by rounding the numbers,
 * emptying its own totals into the event and passing it to the listeners.
 */
#include "game/services/sdk/analytics/heartbeats.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/values.h"
#include "game/services/vendors/native_helper.h"

namespace QuorvaleSDK {

namespace {

// Adds the map under that key, unless it is empty.
template <class Map, class ToValue>
void AddMap(EventParams& properties, const char* key, const Map& map, ToValue toValue) {
    Json object;
    for (const auto& [name, entry] : map) object.Set(name, toValue(entry));
    if (!map.empty()) properties.emplace_back(key, std::move(object));
}

}  // namespace

void HeartbeatsCounter::Wake() {
    // The pause is only noted here, and Update uses it up on its next run. The |= keeps the flag
    // when pause and resume both arrive before then.
    Application::OnPause().Add(this, [this](bool isPaused) { wasPaused |= isPaused; });
    Reset();
}

void HeartbeatsCounter::Reset() {
    timeline = 0;
    startTime = WallClock::UnixSeconds();
    counts = {};
}

void HeartbeatsCounter::Update() {
    const float seconds = Time::UnscaledDelta();
    // The exchange stands first so that the flag is cleared even without focus; swapped, it would
    // linger and cost a later frame. Frames that end here do not advance the timeline.
    if (std::exchange(wasPaused, false) || !Application::HasFocus()) {
        counts.NonGameTime += seconds;
        return;
    }
    timeline += seconds;
    CountTouches(seconds);
    // Any overshoot is dropped: with an interval of 30, a timeline of 30.02 starts again from 0.
    if (timeline < interval) return;
    HeartbeatData data = counts;
    // Wall time since the last reset, so it also covers pauses, unlike the timeline. It has to be
    // taken before Reset moves startTime.
    data.AllTime = static_cast<float>(WallClock::UnixSeconds() - startTime);
    Reset();
    OnHeartbeatReady(data);
}

void HeartbeatsCounter::CountTouches(float seconds) {
    (Input::Touches().empty() ? counts.NonTouchTime : counts.TouchTime) += seconds;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) ++counts.TouchCount;
        // Dividing by the screen size makes the distance independent of resolution: on a 1000 by
        // 2000 screen, a move of (500, 0) adds 0.5.
        if (touch.phase == Touch::Phase::Moved) counts.Distance += glm::length(touch.delta / Vec2(Screen::Size()));
    }
}

void HeartbeatService::RegisterHeartbeatListener(IAnalytics& vendor) {
    if (std::ranges::count(listeners, &vendor) == 0) listeners.push_back(&vendor);
}

void HeartbeatService::StartCollecting() {
    // While a counter exists, a further call stops here, so a second one cannot double the
    // heartbeats.
    if (listeners.empty() || counter) return;
    ServiceLocator& locator = Quorvale::ServiceLocator();
    GameObject& holder = locator.Require<AnalyticsManagerSettings>().ParentObject->AddChild("HeartbeatService");
    counter = &holder.Add<HeartbeatsCounter>(locator.Require<AnalyticsSettings>().heartbeatsInterval);
    counter->OnHeartbeatReady.Add(this, &HeartbeatService::OnHeartbeatDataReady);
    Quorvale::Logger().LogInfo("HeartbeatService: Collecting started.");
}

void HeartbeatService::AddCurrencyIncome(const std::string& name, float value) {
    if (counter) currencyIncomes[name] += value;
}

void HeartbeatService::AddCurrencyExpense(const std::string& name, float value) {
    if (counter) currencyExpenses[name] += value;
}

void HeartbeatService::AddGameSpecificAction(const std::string& action, int count) {
    // A count of zero or less still adds 1.
    if (counter) gameActions[action] += std::max(count, 1);
}

void HeartbeatService::OnHeartbeatDataReady(const HeartbeatData& data) {
    const auto& device = Vendor<INativeHelper>();
    EventParams properties{
        {"d", RoundToDecimal(data.Distance, 2)},
        {"tt", RoundToDecimal(data.TouchTime, 1)},
        {"tnt", RoundToDecimal(data.NonTouchTime, 1)},
        {"tog", RoundToDecimal(data.NonGameTime, 1)},
        {"ta", RoundToDecimal(data.AllTime, 1)},
        {"tc", data.TouchCount},
        {"so", ToText(device.Orientation())},
        {"bl", RoundToDecimal(device.BatteryLevel(), 3)},
        {"bs", ToText(device.Battery())},
    };
    const auto rounded = [](float amount) { return RoundToDecimal(amount, 2); };
    const auto& current = Quorvale::ServiceLocator().Require<HeartbeatCurrentValues>();
    AddMap(properties, "vc", current.getters, [&](const auto& getter) { return rounded(getter()); });
    // The exchange leaves an empty map behind, so an amount is reported in one heartbeat only. The
    // getters above stay and are read again next time.
    AddMap(properties, "vg", std::exchange(currencyIncomes, {}), rounded);
    AddMap(properties, "vs", std::exchange(currencyExpenses, {}), rounded);
    AddMap(properties, "va", std::exchange(gameActions, {}), std::identity());
    for (IAnalytics* listener : listeners) listener->SendEvent("heartbeat", properties);
}

}  // namespace QuorvaleSDK
